<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <source>90 % at %1, 95 % at %2</source>
        <translation>90 % en %1, 95 % en %2</translation>
    </message>
    <message>
        <source>at or below</source>
        <translation>igual o menor</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exacto</translation>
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
