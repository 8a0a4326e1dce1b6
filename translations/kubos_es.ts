<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Aciertos hasta ahora</translation>
    </message>
    <message>
        <source>; dashed: chance, shaded: luck</source>
        <translation>; discontinua: probabilidad, sombreado: suerte</translation>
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
        <translation>Elemento</translation>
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
        <translation>Elemento n.º</translation>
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
</context>
</TS>
