<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>MhDice</name>
    <message>
        <source>Die showing %1</source>
        <translation>Dado que muestra %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>one run</source>
        <translation>una serie</translation>
    </message>
    <message>
        <source>%1 runs, oldest first</source>
        <translation>%1 series, la más antigua primero</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Kubos picture</source>
        <translation>Imagen de Kubos</translation>
    </message>
    <message>
        <source>Kubos 1.0</source>
        <translation>Kubos 1.0</translation>
    </message>
    <message>
        <source>Estimating with Dice: a Workbook for Learners</source>
        <translation>Estimar con dados: un cuaderno de trabajo</translation>
    </message>
    <message>
        <source>by the Kubos authors</source>
        <translation>por los autores de Kubos</translation>
    </message>
    <message>
        <source>Published by the Kubos project</source>
        <translation>Publicado por el proyecto Kubos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Copying : </source>
        <translation>Copiando: </translation>
    </message>
    <message>
        <source>KUBOS SETUP</source>
        <translation>INSTALAR KUBOS</translation>
    </message>
    <message>
        <source>KUBOS SETUP . . . </source>
        <translation>INSTALAR KUBOS . . . </translation>
    </message>
    <message>
        <source>1. Select required operation.</source>
        <translation>1. Elija la operación deseada.</translation>
    </message>
    <message>
        <source>2. Accept or modify installation directory.</source>
        <translation>2. Acepte o modifique el directorio de instalación.</translation>
    </message>
    <message>
        <source>3. Accept or modify group name.</source>
        <translation>3. Acepte o modifique el nombre del grupo.</translation>
    </message>
    <message>
        <source>4. Then press OK.</source>
        <translation>4. Después pulse OK.</translation>
    </message>
    <message>
        <source>Checking disk space</source>
        <translation>Comprobando espacio</translation>
    </message>
    <message>
        <source>Required operation</source>
        <translation>Operación deseada</translation>
    </message>
    <message>
        <source>Windows 3.1 install</source>
        <translation>Instalación Windows 3.1</translation>
    </message>
    <message>
        <source>Copy files only</source>
        <translation>Solo copiar archivos</translation>
    </message>
    <message>
        <source>Un-install KUBOS</source>
        <translation>Desinstalar KUBOS</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directorio</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>This folder is marked as an installation disk by its file %1, so KUBOS cannot be un-installed from it.<byte value="xd"/>
To un-install, delete %1 and start Setup again.</source>
        <translation>Esta carpeta está marcada como disco de instalación por su archivo %1, así que KUBOS no se puede desinstalar desde ella.<byte value="xd"/>
Para desinstalar, borre %1 y vuelva a iniciar Setup.</translation>
    </message>
    <message>
        <source>This installation program is designed for WINDOWS 3.1 or higher.<byte value="xd"/>
Do you want to continue ?</source>
        <translation>Este programa de instalación está pensado para WINDOWS 3.1 o superior.<byte value="xd"/>
¿Desea continuar?</translation>
    </message>
    <message>
        <source>Files will be copied into specified directory<byte value="xd"/>
 and a WINDOWS 3.1 group created.</source>
        <translation>Los archivos se copiarán en el directorio indicado<byte value="xd"/>
 y se creará un grupo de WINDOWS 3.1.</translation>
    </message>
    <message>
        <source>Files will be copied into specified directory only.</source>
        <translation>Los archivos solo se copiarán en el directorio indicado.</translation>
    </message>
    <message>
        <source>Kubos files will be deleted from the specified directory.</source>
        <translation>Los archivos de Kubos se borrarán del directorio indicado.</translation>
    </message>
    <message>
        <source>The directory name can not be blank.</source>
        <translation>El nombre del directorio no puede estar vacío.</translation>
    </message>
    <message>
        <source>Please specify the full path including a drive and a directory,<byte value="xd"/>
<byte value="xd"/>
e.g. c:\Kubos</source>
        <translation>Indique la ruta completa, con una unidad y un directorio,<byte value="xd"/>
<byte value="xd"/>
por ejemplo, c:\Kubos</translation>
    </message>
    <message>
        <source>Drive C: has no folder: HOME is not set (nor KUBOS_DRIVE_C).</source>
        <translation>La unidad C: no tiene carpeta: HOME no está definida (ni KUBOS_DRIVE_C).</translation>
    </message>
    <message>
        <source>Abort KUBOS setup?</source>
        <translation>¿Cancelar la instalación de KUBOS?</translation>
    </message>
    <message>
        <source>Unable to locate %1</source>
        <translation>No se encuentra %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Ruta no encontrada</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Invalid file handle</source>
        <translation>Descriptor de archivo no válido</translation>
    </message>
    <message>
        <source>Invalid drive specified</source>
        <translation>Unidad indicada no válida</translation>
    </message>
    <message>
        <source>Cannot remove current directory</source>
        <translation>No se puede quitar el directorio actual</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>File not open</source>
        <translation>Archivo no abierto</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>The directory name can not contain any of the characters %1 or control characters.<byte value="xd"/>
<byte value="xd"/>
Please modify the directory name.</source>
        <translation>El nombre del directorio no puede contener ninguno de los caracteres %1 ni caracteres de control.<byte value="xd"/>
<byte value="xd"/>
Modifique el nombre del directorio.</translation>
    </message>
    <message>
        <source>The group name can not contain any of the characters %1 or control characters.<byte value="xd"/>
<byte value="xd"/>
Please modify the group name.</source>
        <translation>El nombre del grupo no puede contener ninguno de los caracteres %1 ni caracteres de control.<byte value="xd"/>
<byte value="xd"/>
Modifique el nombre del grupo.</translation>
    </message>
    <message>
        <source>The group name is too long for the desktop&apos;s menu files.<byte value="xd"/>
<byte value="xd"/>
Please modify the group name.</source>
        <translation>El nombre del grupo es demasiado largo para los archivos de menú del escritorio.<byte value="xd"/>
<byte value="xd"/>
Modifique el nombre del grupo.</translation>
    </message>
    <message>
        <source>The specified directory is a KUBOS installation disk: the file %1 in it marks it as one.</source>
        <translation>El directorio indicado es un disco de instalación de KUBOS: lo señala como tal el archivo %1 que contiene.</translation>
    </message>
    <message>
        <source>The specified directory lies in a folder whose name is not UTF-8 text, which the desktop and KUBOS cannot read.</source>
        <translation>El directorio indicado está en una carpeta cuyo nombre no es texto UTF-8, que ni el escritorio ni KUBOS pueden leer.</translation>
    </message>
    <message>
        <source>The specified directory&apos;s path holds %, which desktop menus do not accept in the path of a program.</source>
        <translation>La ruta del directorio indicado contiene %, que los menús del escritorio no admiten en la ruta de un programa.</translation>
    </message>
    <message>
        <source>Please modify the directory name.</source>
        <translation>Modifique el nombre del directorio.</translation>
    </message>
    <message>
        <source>The directory name is longer than %1 characters.<byte value="xd"/>
<byte value="xd"/>
Please modify the directory name.</source>
        <translation>El nombre del directorio tiene más de %1 caracteres.<byte value="xd"/>
<byte value="xd"/>
Modifique el nombre del directorio.</translation>
    </message>
    <message>
        <source>Place KUBOS installation disk in drive A: and press OK to continue<byte value="xd"/>
or ABORT to terminate.</source>
        <translation>Introduzca el disco de instalación de KUBOS en la unidad A: y elija Aceptar para continuar<byte value="xd"/>
o Interrumpir para terminar.</translation>
    </message>
    <message>
        <source>The specified drive is not a fixed drive, please correct.</source>
        <translation>La unidad indicada no es un disco fijo; corríjala, por favor.</translation>
    </message>
    <message>
        <source>The specified drive has appears to have insufficient space.<byte value="xd"/>
Do you want to continue ?</source>
        <translation>Parece que la unidad indicada no tiene espacio suficiente.<byte value="xd"/>
¿Desea continuar?</translation>
    </message>
    <message>
        <source>The specified directory does not exist.<byte value="xd"/>
Do you want to create it ?</source>
        <translation>El directorio indicado no existe.<byte value="xd"/>
<byte value="xd"/>
Modifique el nombre del directorio.</translation>
    </message>
    <message>
        <source>The specified directory already exists.<byte value="xd"/>
Do you want to modify the directory name?</source>
        <translation>El directorio indicado ya existe.<byte value="xd"/>
¿Desea modificar el nombre del directorio?</translation>
    </message>
    <message>
        <source>An error occured in copying the files to %1.<byte value="xd"/>
The KUBOS files already there are as they were<byte value="xd"/>
Installation abandoned.</source>
        <translation>Se produjo un error al copiar los archivos en %1.<byte value="xd"/>
Se han quitado todos los archivos de KUBOS.<byte value="xd"/>
Instalación cancelada.</translation>
    </message>
    <message>
        <source>An error occured in copying the files to %1.<byte value="xd"/>
All KUBOS files removed<byte value="xd"/>
Installation abandoned.</source>
        <translation>Se produjo un error al copiar los archivos en %1.<byte value="xd"/>
Se han quitado todos los archivos de KUBOS.<byte value="xd"/>
Instalación cancelada.</translation>
    </message>
    <message>
        <source>Installation successful</source>
        <translation>Instalación completada</translation>
    </message>
    <message>
        <source>Group creation error, see &quot;Readme.txt&quot; for advice</source>
        <translation>Error al crear el grupo; consulte «Readme.txt»</translation>
    </message>
    <message>
        <source>The specified directory does not exist.<byte value="xd"/>
<byte value="xd"/>
Please modify the directory name.</source>
        <translation>El directorio indicado no existe.<byte value="xd"/>
<byte value="xd"/>
Modifique el nombre del directorio.</translation>
    </message>
    <message>
        <source>Please confirm you want to un-install KUBOS</source>
        <translation>Confirme que desea desinstalar KUBOS</translation>
    </message>
    <message>
        <source>%1 out of 8 KUBOS files have been removed.<byte value="xd"/>
<byte value="xd"/>
Remove directory %2</source>
        <translation>Archivos de KUBOS quitados: %1 de 8.<byte value="xd"/>
<byte value="xd"/>
¿Quitar el directorio %2?</translation>
    </message>
    <message>
        <source>Unable to remove directory %1</source>
        <translation>No se puede quitar el directorio %1</translation>
    </message>
    <message>
        <source>Terminating un-install<byte value="xd"/>
<byte value="xd"/>
No group specified.</source>
        <translation>Fin de la desinstalación<byte value="xd"/>
<byte value="xd"/>
No se ha indicado ningún grupo.</translation>
    </message>
    <message>
        <source>Please confirm you want to delete the group %1</source>
        <translation>Confirme que desea borrar el grupo %1</translation>
    </message>
    <message>
        <source>Un-install completed</source>
        <translation>Desinstalación completada</translation>
    </message>
    <message>
        <source>Un-install incomplete.</source>
        <translation>Desinstalación incompleta.</translation>
    </message>
    <message>
        <source>Could not find file : %1<byte value="xd"/>
<byte value="xd"/>
Do you want to continue un-install?</source>
        <translation>No se encuentra el archivo: %1<byte value="xd"/>
<byte value="xd"/>
¿Desea continuar con la desinstalación?</translation>
    </message>
    <message>
        <source>Abandoning un-install<byte value="xd"/>
<byte value="xd"/>
Please check the directory and try again.</source>
        <translation>Se abandona la desinstalación<byte value="xd"/>
<byte value="xd"/>
Compruebe el directorio y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>THitRateChart</name>
    <message>
        <source>trial</source>
        <translation>ensayo</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Segura</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Right so far</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>; dashed: chance, shaded: luck</source>
        <translation>; a trazos: probabilidad, sombreado: suerte</translation>
    </message>
    <message>
        <source>No trials yet</source>
        <translation>Aún no hay ensayos</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>last run</source>
        <translation>última serie</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Exercise %1</source>
        <translation>Ejercicio %1</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>First die</source>
        <translation>Primer dado</translation>
    </message>
    <message>
        <source>Your entries</source>
        <translation>Tus entradas</translation>
    </message>
    <message>
        <source>Second die</source>
        <translation>Segundo dado</translation>
    </message>
    <message>
        <source>Dice thrown</source>
        <translation>Dados lanzados</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lanzar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;No save</source>
        <translation>Si&amp;n guardar</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>&amp;Exercise</source>
        <translation>&amp;Ejercicio</translation>
    </message>
    <message>
        <source>Learning point</source>
        <translation>Idea clave</translation>
    </message>
    <message>
        <source>&amp;Outcomes</source>
        <translation>&amp;Frecuencias</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Buscar ayuda sobre...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>Có&amp;mo usar la ayuda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Mesa de dados</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>One die</source>
        <translation>Un dado</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Two dice</source>
        <translation>Dos dados</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Current trial</source>
        <translation>Ensayo actual</translation>
    </message>
    <message>
        <source>Last trial</source>
        <translation>Último ensayo</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Item No.</source>
        <translation>Fila n.º</translation>
    </message>
    <message>
        <source>Enter %1</source>
        <translation>Anotar %1</translation>
    </message>
    <message>
        <source>Worksheet Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>Worksheet total to Best</source>
        <translation>Pasar el total de la hoja a Mejor</translation>
    </message>
    <message>
        <source>Worksheet headings</source>
        <translation>Encabezados de la hoja</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Correct best</source>
        <translation>Mejor acertó</translation>
    </message>
    <message>
        <source>Correct safe</source>
        <translation>Segura acertó</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Ensayos</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation>Desv. típ.</translation>
    </message>
    <message>
        <source>CV</source>
        <translation>CV</translation>
    </message>
    <message>
        <source>Estimates</source>
        <translation>Estimación</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Segura</translation>
    </message>
    <message>
        <source>Exercise Number</source>
        <translation>Número de ejercicio</translation>
    </message>
    <message>
        <source>Item</source>
        <comment>the worksheet&apos;s heading above the item numbers</comment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>es de solo lectura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>another Kubos is writing it</source>
        <translation>otro Kubos está escribiendo en él</translation>
    </message>
    <message>
        <source>it is damaged or not a Kubos run history; it is left as it is</source>
        <translation>está dañado o no es un historial de Kubos; se deja como está</translation>
    </message>
    <message>
        <source>it cannot be opened or made in this folder</source>
        <translation>no se puede abrir ni crear en esta carpeta</translation>
    </message>
    <message>
        <source>Your runs cannot be recorded in the run history %1: %2.
Kubos goes on without recording them; your learner file is not affected.</source>
        <translation>Tus series no se pueden registrar en el historial %1: %2.
Kubos sigue sin registrarlas; tu archivo de alumno no se ve afectado.</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progreso</translation>
    </message>
    <message>
        <source>Entered %1. Worksheet Total %2.</source>
        <translation>%1 anotado. Total %2.</translation>
    </message>
    <message>
        <source>Best %1.</source>
        <translation>Mejor %1.</translation>
    </message>
    <message>
        <source>No trials counted.</source>
        <translation>Ningún ensayo contado.</translation>
    </message>
    <message>
        <source>Trials %1. Correct best %2. Correct safe %3.</source>
        <translation>Ensayos %1. Mejor acertó %2. Segura acertó %3.</translation>
    </message>
    <message>
        <source>reading or writing the disk failed</source>
        <translation>ha fallado la lectura o escritura en el disco</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>the record is too large</source>
        <translation>el registro es demasiado grande</translation>
    </message>
    <message>
        <source>the file system cannot hold a file this large</source>
        <translation>el sistema de archivos no admite un archivo tan grande</translation>
    </message>
    <message>
        <source>the database failed with error %1</source>
        <translation>la base de datos ha dado el error %1</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Todavía no hay resultados.</translation>
    </message>
</context>
<context>
    <name>TNew_user</name>
    <message>
        <source>User Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>User PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Re-enter PIN</source>
        <translation>Repetir PIN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>Nuevo usuario</translation>
    </message>
    <message>
        <source>Four digits exactly</source>
        <translation>Exactamente cuatro cifras</translation>
    </message>
    <message>
        <source>The character &apos;%1&apos; cannot be part of a user name</source>
        <translation>El carácter «%1» no puede formar parte de un nombre de usuario</translation>
    </message>
    <message>
        <source>Any exercises completed this session will be ignored</source>
        <translation>Los ejercicios completados en esta sesión no se tendrán en cuenta</translation>
    </message>
</context>
<context>
    <name>TOutcomeChart</name>
    <message>
        <source>Face</source>
        <translation>Cara</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dado %1</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Outcome, %1 to a bar</source>
        <translation>Resultado, %1 por barra</translation>
    </message>
    <message>
        <source>throws</source>
        <translation>lanzamientos</translation>
    </message>
    <message>
        <source>trials</source>
        <translation>ensayos</translation>
    </message>
    <message>
        <source>at Best</source>
        <translation>en Mejor</translation>
    </message>
    <message>
        <source>expected</source>
        <translation>esperado</translation>
    </message>
    <message>
        <source>shape of the chances</source>
        <translation>forma de las probabilidades</translation>
    </message>
    <message>
        <source>last run</source>
        <translation>última serie</translation>
    </message>
    <message>
        <source>No throws yet</source>
        <translation>Aún no hay lanzamientos</translation>
    </message>
    <message>
        <source>No trials yet</source>
        <translation>Aún no hay ensayos</translation>
    </message>
    <message>
        <source>%1 at or below Safe</source>
        <translation>%1 sin pasar de Segura</translation>
    </message>
    <message>
        <source>at or below</source>
        <translation>igual o menor</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exacto</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Safe %1 holds 9 times in 10 and 19 in 20</source>
        <translation>Segura %1 acierta 9 de cada 10 y 19 de cada 20</translation>
    </message>
    <message>
        <source>Safe %1 holds 9 times in 10, Safe %2 19 times in 20</source>
        <translation>Segura %1 acierta 9 de cada 10, Segura %2 19 de cada 20</translation>
    </message>
    <message>
        <source>9 in 10, 19 in 20</source>
        <translation>9 de 10, 19 de 20</translation>
    </message>
    <message>
        <source>1 trial</source>
        <translation>1 ensayo</translation>
    </message>
    <message>
        <source>%1 trials</source>
        <translation>%1 ensayos</translation>
    </message>
    <message>
        <source>1 throw</source>
        <translation>1 lanzamiento</translation>
    </message>
    <message>
        <source>%1 throws</source>
        <translation>%1 lanzamientos</translation>
    </message>
    <message>
        <source>Face %1: %2</source>
        <translation>Cara %1: %2</translation>
    </message>
    <message>
        <source>Die %1, face %2: %3</source>
        <translation>Dado %1, cara %2: %3</translation>
    </message>
    <message>
        <source>At or below %1: %2 of %3</source>
        <translation>Igual o menor que %1: %2 de %3</translation>
    </message>
    <message>
        <source>Outcome %1: %2</source>
        <translation>Resultado %1: %2</translation>
    </message>
    <message>
        <source>Outcomes %1 to %2: %3</source>
        <translation>Resultados %1 a %2: %3</translation>
    </message>
    <message>
        <source>, %1 of them at Best</source>
        <translation>, %1 de ellos en Mejor</translation>
    </message>
    <message>
        <source>, %1 expected</source>
        <translation>, %1 esperados</translation>
    </message>
    <message>
        <source>Outcomes %1 or below: %2</source>
        <translation>Resultados %1 o menos: %2</translation>
    </message>
    <message>
        <source>Outcomes %1 or above: %2</source>
        <translation>Resultados %1 o más: %2</translation>
    </message>
</context>
<context>
    <name>TOutcomes</name>
    <message>
        <source>Face</source>
        <translation>Cara</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dado %1</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Exact chance</source>
        <translation>Probabilidad exacta</translation>
    </message>
    <message>
        <source>Outcomes</source>
        <translation>Frecuencias</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Recuentos</translation>
    </message>
    <message>
        <source>At or below</source>
        <translation>Igual o menor</translation>
    </message>
    <message>
        <source>Outcomes picture view</source>
        <translation>Vista del gráfico de frecuencias</translation>
    </message>
    <message>
        <source>Outcomes picture</source>
        <translation>Gráfico de frecuencias</translation>
    </message>
    <message>
        <source>Hit rates over the run</source>
        <translation>Tasas de acierto a lo largo de la serie</translation>
    </message>
    <message>
        <source>Outcomes table</source>
        <translation>Tabla de frecuencias</translation>
    </message>
    <message>
        <source>Outcomes table columns</source>
        <translation>Columnas de la tabla de frecuencias</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>outcomes %1 to %2</source>
        <translation>resultados %1 a %2</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>; %1 outcomes to a bar, the first holding %2 to %3, the next %4 to %5</source>
        <translation>; %1 resultados por barra, la primera con %2 a %3, la siguiente con %4 a %5</translation>
    </message>
    <message>
        <source>; at or below Safe: %1</source>
        <translation>; sin pasar de Segura: %1</translation>
    </message>
    <message>
        <source>%1 or below</source>
        <translation>%1 o menos</translation>
    </message>
    <message>
        <source>%1 or above</source>
        <translation>%1 o más</translation>
    </message>
    <message>
        <source>outcomes %1 or below</source>
        <translation>resultados %1 o menos</translation>
    </message>
    <message>
        <source>outcomes %1 or above</source>
        <translation>resultados %1 o más</translation>
    </message>
</context>
<context>
    <name>TPasswordDlg</name>
    <message>
        <source>Enter PIN</source>
        <translation>Introducir el PIN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Four digits exactly</source>
        <translation>Exactamente cuatro cifras</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>PIN not recognised</source>
        <translation>PIN no reconocido</translation>
    </message>
</context>
<context>
    <name>TProgress</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Best right</source>
        <translation>Mejor acertó</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Segura</translation>
    </message>
    <message>
        <source>Safe right</source>
        <translation>Segura acertó</translation>
    </message>
    <message>
        <source>Trials</source>
        <translation>Ensayos</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Std. Dev.</source>
        <translation>Desv. típ.</translation>
    </message>
    <message>
        <source>Chance of Best</source>
        <translation>Prob. de Mejor</translation>
    </message>
    <message>
        <source>Chance of Safe</source>
        <translation>Prob. de Segura</translation>
    </message>
    <message>
        <source>Most likely outcome</source>
        <translation>Resultado más probable</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Progress pages</source>
        <translation>Páginas del progreso</translation>
    </message>
    <message>
        <source>Runs, newest first</source>
        <translation>Series, la más reciente primero</translation>
    </message>
    <message>
        <source>&amp;Runs</source>
        <translation>&amp;Series</translation>
    </message>
    <message>
        <source>Exercise %1 over the runs</source>
        <translation>Ejercicio %1 a lo largo de las series</translation>
    </message>
    <message>
        <source>Verdict on exercise %1</source>
        <translation>Veredicto sobre el ejercicio %1</translation>
    </message>
    <message>
        <source>Class table</source>
        <translation>Tabla de la clase</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Exercises completed</source>
        <translation>Ejercicios completados</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Safe held</source>
        <translation>Segura acertó</translation>
    </message>
    <message>
        <source>Chance of the Safes chosen</source>
        <translation>Prob. de las Seguras elegidas</translation>
    </message>
    <message>
        <source>Open the files that learners exported with &quot;Export...&quot; to see the class: a row per learner, with how often their Safe held and how often the Safes they chose hold by the exact chances.</source>
        <translation>Abre los archivos que los alumnos exportaron con «Exportar...» para ver la clase: una fila por alumno, con cuántas veces acertó su Segura y cuántas aciertan las Seguras elegidas según las probabilidades exactas.</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Clase</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Open class files...</source>
        <translation>&amp;Abrir archivos de la clase...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The run history cannot be read: %1.</source>
        <translation>No se puede leer el historial de series: %1.</translation>
    </message>
    <message>
        <source>No runs yet: every run of exercises 1 to 6 is kept here once it is stopped.</source>
        <translation>Aún no hay series: cada serie de los ejercicios 1 a 6 se guarda aquí en cuanto se detiene.</translation>
    </message>
    <message>
        <source>One run.</source>
        <translation>Una serie.</translation>
    </message>
    <message>
        <source>%1 runs, newest first.</source>
        <translation>%1 series, la más reciente primero.</translation>
    </message>
    <message>
        <source>Exercise &amp;%1</source>
        <translation>Ejercicio &amp;%1</translation>
    </message>
    <message>
        <source>In your one run of exercise %1 your Safe held %2 of the time</source>
        <translation>En tu única serie del ejercicio %1 tu Segura acertó el %2 de las veces</translation>
    </message>
    <message>
        <source>Over %1 runs of exercise %2 your Safe held %3 of the time</source>
        <translation>En %1 series del ejercicio %2 tu Segura acertó el %3 de las veces</translation>
    </message>
    <message>
        <source>; your Best was right %1 of the time. The verdict by the exact chances appears once you have completed exercise %2.</source>
        <translation>; tu Mejor acertó el %1 de las veces. El veredicto según las probabilidades exactas aparece cuando completes el ejercicio %2.</translation>
    </message>
    <message>
        <source>; a Safe of %1 holds 9 times in 10.</source>
        <translation>; una Segura de %1 acierta 9 de cada 10 veces.</translation>
    </message>
    <message>
        <source>The Safes you chose hold %1 of the time by the exact chances: you aim too low.</source>
        <translation>Según las probabilidades exactas, las Seguras que elegiste aciertan el %1 de las veces: apuntas demasiado bajo.</translation>
    </message>
    <message>
        <source>The Safes you chose hold %1 of the time by the exact chances: from 9 times in 10 to 19 in 20, as meant.</source>
        <translation>Según las probabilidades exactas, las Seguras que elegiste aciertan el %1 de las veces: entre 9 de cada 10 y 19 de cada 20, como se pretende.</translation>
    </message>
    <message>
        <source>The Safes you chose hold %1 of the time by the exact chances, more often than 19 times in 20: you aim too high; a Safe of %2 is enough.</source>
        <translation>Según las probabilidades exactas, las Seguras que elegiste aciertan el %1 de las veces, más de 19 de cada 20: apuntas demasiado alto; basta una Segura de %2.</translation>
    </message>
    <message>
        <source>In your first run your Safe held %1 by the exact chances, in your last run %2</source>
        <translation>En tu primera serie tu Segura acertaba el %1 según las probabilidades exactas, en tu última serie el %2</translation>
    </message>
    <message>
        <source>In your first %3 runs your Safes held %1 by the exact chances, in your last %3 runs %2</source>
        <translation>En tus primeras %3 series tus Seguras acertaban el %1 según las probabilidades exactas, en tus últimas %3 series el %2</translation>
    </message>
    <message>
        <source>: closer to the mark.</source>
        <translation>: más cerca del objetivo.</translation>
    </message>
    <message>
        <source>: further from the mark.</source>
        <translation>: más lejos del objetivo.</translation>
    </message>
    <message>
        <source>: as far from the mark as before.</source>
        <translation>: tan lejos del objetivo como antes.</translation>
    </message>
    <message>
        <source>Your Best was right %1 of the time; the Bests you chose come up %2 of the time, the most likely outcome %3.</source>
        <translation>Tu Mejor acertó el %1 de las veces; las Mejores que elegiste salen el %2 de las veces, el resultado más probable el %3.</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <translation>No se pudo exportar el historial a %1: %2</translation>
    </message>
    <message>
        <source>Export the run history</source>
        <translation>Exportar el historial de series</translation>
    </message>
    <message>
        <source>kubos-runs.csv</source>
        <translation>kubos-series.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These files are not run histories exported by Kubos and were left out:
%1</source>
        <translation>Estos archivos no son historiales exportados por Kubos y se dejaron fuera:
%1</translation>
    </message>
    <message>
        <source>Open the class&apos;s exported histories</source>
        <translation>Abrir los historiales exportados de la clase</translation>
    </message>
</context>
<context>
    <name>TProgressChart</name>
    <message>
        <source>9 in 10</source>
        <translation>9 de cada 10</translation>
    </message>
    <message>
        <source>19 in 20</source>
        <translation>19 de cada 20</translation>
    </message>
    <message>
        <source>Safe held (dots) and the exact chance of the Safe chosen (line)</source>
        <translation>Segura acertó (puntos) y probabilidad exacta de la Segura elegida (línea)</translation>
    </message>
    <message>
        <source>Safe held (dots)</source>
        <translation>Segura acertó (puntos)</translation>
    </message>
    <message>
        <source>Best right (dots), its exact chance (line) and the most likely outcome&apos;s (grey)</source>
        <translation>Mejor acertó (puntos), su probabilidad exacta (línea) y la del resultado más probable (gris)</translation>
    </message>
    <message>
        <source>Best right (dots)</source>
        <translation>Mejor acertó (puntos)</translation>
    </message>
</context>
<context>
    <name>TSpinButton</name>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Más lento</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>%1 right: no trials yet</source>
        <translation>%1 acertó: aún no hay ensayos</translation>
    </message>
    <message>
        <source>%1 right: %2 of %3 (%4)</source>
        <translation>%1 acertó: %2 de %3 (%4)</translation>
    </message>
    <message>
        <source>can never be right</source>
        <translation>nunca puede acertar</translation>
    </message>
    <message>
        <source>could be right %1 of the time</source>
        <translation>podría acertar el %1 de las veces</translation>
    </message>
    <message>
        <source>could be right %1 (%2) of the time</source>
        <translation>podría acertar el %1 (%2) de las veces</translation>
    </message>
    <message>
        <source>%1 by luck alone: %2</source>
        <translation>%1 solo por azar: %2</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Segura</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Mejor %1</translation>
    </message>
    <message>
        <source>Safe %1</source>
        <translation>Segura %1</translation>
    </message>
    <message>
        <source>Best not set</source>
        <translation>Mejor sin fijar</translation>
    </message>
    <message>
        <source>Safe not set</source>
        <translation>Segura sin fijar</translation>
    </message>
    <message>
        <source>Last run: %1, %2</source>
        <translation>Última serie: %1, %2</translation>
    </message>
    <message>
        <source>The exact chances appear once you have completed exercise %1.</source>
        <translation>Las probabilidades exactas aparecen cuando hayas completado el ejercicio %1.</translation>
    </message>
    <message>
        <source>Safe %1 holds 9 times in 10 and 19 in 20</source>
        <translation>Segura %1 acierta 9 de cada 10 y 19 de cada 20</translation>
    </message>
    <message>
        <source>Safe %1 holds 9 times in 10, Safe %2 19 times in 20</source>
        <translation>Segura %1 acierta 9 de cada 10, Segura %2 19 de cada 20</translation>
    </message>
    <message numerus="yes">
        <source>Exercise %1: %n throws of two dice</source>
        <translation>
            <numerusform>Ejercicio %1: %n lanzamiento de dos dados</numerusform>
            <numerusform>Ejercicio %1: %n lanzamientos de dos dados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exercise %1: %n throws of one die</source>
        <translation>
            <numerusform>Ejercicio %1: %n lanzamiento de un dado</numerusform>
            <numerusform>Ejercicio %1: %n lanzamientos de un dado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exercise %1: %n trials</source>
        <translation>
            <numerusform>Ejercicio %1: %n ensayo</numerusform>
            <numerusform>Ejercicio %1: %n ensayos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>figures</name>
    <message>
        <source>.</source>
        <comment>decimal mark: 0.89</comment>
        <translation>,</translation>
    </message>
    <message>
        <source>,</source>
        <comment>thousands mark: 2,345</comment>
        <translation>.</translation>
    </message>
    <message>
        <source> %</source>
        <comment>a per cent sign after its number</comment>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>under </source>
        <comment>under 0.1 %</comment>
        <translation>menos del </translation>
    </message>
    <message>
        <source>over </source>
        <comment>over 99.9 %</comment>
        <translation>más del </translation>
    </message>
    <message>
        <source>1 in </source>
        <comment>1 in 112: odds</comment>
        <translation>1 de cada </translation>
    </message>
    <message>
        <source> to </source>
        <comment>88 % to 93 %</comment>
        <translation> a </translation>
    </message>
    <message>
        <source>impossible</source>
        <comment>the chance of an outcome the exercise never gives</comment>
        <translation>imposible</translation>
    </message>
    <message>
        <source> million</source>
        <comment>1 million</comment>
        <translation> millón</translation>
    </message>
    <message>
        <source> million</source>
        <comment>14.2 million</comment>
        <translation> millones</translation>
    </message>
    <message>
        <source> billion</source>
        <comment>1 billion</comment>
        <translation> mil millones</translation>
    </message>
    <message>
        <source> billion</source>
        <comment>14.2 billion</comment>
        <translation> mil millones</translation>
    </message>
    <message>
        <source> trillion</source>
        <comment>1 trillion</comment>
        <translation> billón</translation>
    </message>
    <message>
        <source> trillion</source>
        <comment>14.2 trillion</comment>
        <translation> billones</translation>
    </message>
</context>
<context>
    <name>learners</name>
    <message>
        <source>PIN not recognised, terminating KUBOS</source>
        <translation>PIN no reconocido, KUBOS se cierra</translation>
    </message>
    <message>
        <source>You must complete an exercise before reading the learning point</source>
        <translation>Tienes que completar un ejercicio antes de leer su idea clave</translation>
    </message>
    <message>
        <source>All work will be lost</source>
        <translation>Se perderá todo el trabajo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>The name cannot be stored: the character &apos;%1&apos; is not in the Windows character set.</source>
        <translation>No se puede guardar el nombre: el carácter «%1» no está en el juego de caracteres de Windows.</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>Error de archivo: %1</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>%1 was not written by Kubos: its name is %2 characters long, more than 30.</source>
        <translation>%1 no lo ha escrito Kubos: el nombre que contiene tiene %2 caracteres, más de 30.</translation>
    </message>
    <message>
        <source>%1 was not written by Kubos: its last exercise completed is %2, not one of 0 to 6.</source>
        <translation>%1 no lo ha escrito Kubos: el último ejercicio completado que indica es %2, fuera de 0 a 6.</translation>
    </message>
    <message>
        <source>%1 was not written by Kubos: it is not an ordinary file.</source>
        <translation>%1 no lo ha escrito Kubos: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Do you want to make a new estimate?</source>
        <translation>¿Quieres hacer una nueva estimación?</translation>
    </message>
    <message>
        <source>it is not a run history exported by Kubos</source>
        <translation>no es un historial exportado por Kubos</translation>
    </message>
    <message>
        <source>row %1 is not a run</source>
        <translation>la fila %1 no es una serie</translation>
    </message>
    <message>
        <source>Safe estimate is less than best estimate.
<byte value="xd"/>Please correct.</source>
        <translation>La estimación Segura es menor que la Mejor.
<byte value="xd"/>Corrígela.</translation>
    </message>
    <message>
        <source>Grid index out of range</source>
        <translation>Índice de la tabla fuera de rango</translation>
    </message>
</context>
<context>
    <name>opendocument</name>
    <message>
        <source>Opens a document with its program, or shows it as text.</source>
        <translation>Abre un documento con su programa o lo muestra como texto.</translation>
    </message>
    <message>
        <source>The document to open.</source>
        <translation>El documento que se abrirá.</translation>
    </message>
    <message>
        <source>Name one document to open.</source>
        <translation>Indica un solo documento para abrir.</translation>
    </message>
</context>
<context>
    <name>setup</name>
    <message>
        <source>% of file copied = 0%</source>
        <translation>Copiado: 0 % del archivo</translation>
    </message>
    <message>
        <source>% of file copied = %1%</source>
        <translation>Copiado: %1 % del archivo</translation>
    </message>
    <message>
        <source>Unable to create group.</source>
        <translation>No se puede crear el grupo.</translation>
    </message>
    <message>
        <source>Unable to add &quot;Kubos&quot; icon.</source>
        <translation>No se puede añadir el icono «Kubos».</translation>
    </message>
    <message>
        <source>Unable to add &quot;Kubos help&quot; icon.</source>
        <translation>No se puede añadir el icono «Ayuda de Kubos».</translation>
    </message>
    <message>
        <source>Unable to add &quot;Readme.txt&quot; icon.</source>
        <translation>No se puede añadir el icono «Readme.txt».</translation>
    </message>
    <message>
        <source>Unable to add &quot;Seteup.exe&quot; icon.</source>
        <translation>No se puede añadir el icono «Setup.exe».</translation>
    </message>
    <message>
        <source>Unable to delelte group %1</source>
        <translation>No se puede borrar el grupo %1</translation>
    </message>
    <message>
        <source>Kubos Help</source>
        <translation>Ayuda de Kubos</translation>
    </message>
    <message>
        <source>Read me</source>
        <translation>Léame</translation>
    </message>
    <message>
        <source>Un-Install</source>
        <translation>Desinstalar</translation>
    </message>
</context>
<context>
    <name>shell::DocumentOpener</name>
    <message>
        <source>it is too large to show as text</source>
        <translation>es demasiado grande para mostrarlo como texto</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>No program on this computer opens %1, and it cannot be shown as text: %2.</source>
        <translation>Ningún programa de este equipo abre %1, y no se puede mostrar como texto: %2.</translation>
    </message>
</context>
<context>
    <name>system</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>No existe el dispositivo o la dirección</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>No hay memoria suficiente</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo o recurso ocupado</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>No existe el dispositivo</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>No es una carpeta</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argumento no válido</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Demasiados archivos abiertos en el sistema</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>El archivo de programa está en ejecución</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el disco</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Recurso no disponible temporalmente</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Identificador de archivo obsoleto</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cuota de disco superada</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>error del sistema %1</translation>
    </message>
</context>
<context>
    <name>vbx</name>
    <message>
        <source>Could not load &apos;%1&apos;</source>
        <translation>No se pudo cargar «%1»</translation>
    </message>
    <message>
        <source>Could not create VBX class &apos;%1&apos;</source>
        <translation>No se pudo crear la clase VBX «%1»</translation>
    </message>
    <message>
        <source>Error setting property at index #%1</source>
        <translation>Error al escribir la propiedad de índice n.º %1</translation>
    </message>
    <message>
        <source>Error getting property at index #%1</source>
        <translation>Error al leer la propiedad de índice n.º %1</translation>
    </message>
</context>
<context>
    <name>winhelp</name>
    <message>
        <source>The file %1 is not a help file, or it is damaged.</source>
        <translation>El archivo %1 no es un archivo de ayuda o está dañado.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read: %2.</source>
        <translation>No se puede leer el archivo de ayuda %1: %2.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened: %2.</source>
        <translation>No se puede abrir el archivo de ayuda %1: %2.</translation>
    </message>
    <message>
        <source>Name one help file to show.</source>
        <translation>Indica un solo archivo de ayuda para mostrar.</translation>
    </message>
    <message>
        <source>The help viewer cannot be loaded: %1.</source>
        <translation>No se puede cargar el visor de ayuda: %1.</translation>
    </message>
    <message>
        <source>Cannot find the help file %1.</source>
        <translation>No se encuentra el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>The help file %1 has no topic for context number %2.</source>
        <translation>El archivo de ayuda %1 no tiene ningún tema para el número de contexto %2.</translation>
    </message>
    <message>
        <source>The help macro %1 cannot be carried out.</source>
        <translation>No se puede ejecutar la macro de ayuda %1.</translation>
    </message>
    <message>
        <source>The help file %1 has no topic named %2.</source>
        <translation>El archivo de ayuda %1 no tiene ningún tema llamado %2.</translation>
    </message>
    <message>
        <source>The help viewer does not know command %1.</source>
        <translation>El visor de ayuda no conoce la orden %1.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened: the folder %2 cannot be written.</source>
        <translation>No se puede abrir el archivo de ayuda %1: no se puede escribir en la carpeta %2.</translation>
    </message>
    <message>
        <source>Shows a help file.</source>
        <translation>Muestra un archivo de ayuda.</translation>
    </message>
    <message>
        <source>The help file to show.</source>
        <translation>El archivo de ayuda que se mostrará.</translation>
    </message>
    <message>
        <source>its module %1 is missing</source>
        <translation>falta su módulo %1</translation>
    </message>
</context>
<context>
    <name>winhelp::HelpWindow</name>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Encontrar</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>F&amp;orward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>Cómo usar la a&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the word you are looking for:</source>
        <translation>&amp;Escribe las primeras letras de la palabra que buscas:</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Topics found</source>
        <translation>Temas encontrados</translation>
    </message>
    <message>
        <source>Topics Found</source>
        <translation>Temas encontrados</translation>
    </message>
    <message>
        <source>Topics about &quot;%1&quot;:</source>
        <translation>Temas sobre «%1»:</translation>
    </message>
    <message numerus="yes">
        <source>%n topics found</source>
        <translation>
            <numerusform>%n tema encontrado</numerusform>
            <numerusform>%n temas encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>One topic found</source>
        <translation>Un tema encontrado</translation>
    </message>
</context>
</TS>
