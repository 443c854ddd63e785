<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Dialogs</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Se ha producido un error inesperado</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>Cannot remove the old lock %1 (%2)</source>
        <translation>No se puede quitar el bloqueo antiguo %1 (%2)</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>una FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a symbolic link to %1</source>
        <translation>un enlace simbólico a %1</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>algo que no es un archivo</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>No se puede crear el archivo %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is %2, not a lock, and it could not be set aside (%3): it must be removed</source>
        <translation>%1 es %2, no un bloqueo, y no se pudo apartar (%3): hay que quitarlo</translation>
    </message>
    <message>
        <source>%1 was %2, not a lock; it has been set aside as %3.</source>
        <translation>%1 era %2, no un bloqueo; se ha apartado como %3.</translation>
    </message>
    <message>
        <source>%1 held no lock; it has been taken over.</source>
        <translation>%1 no contenía ningún bloqueo; se ha tomado.</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>algo que no es un archivo</translation>
    </message>
    <message>
        <source>the lock %1 is held by program %2</source>
        <translation>el bloqueo %1 lo tiene el programa %2</translation>
    </message>
</context>
<context>
    <name>ImageIO</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imagen de mapa de bits no es válida</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>La imagen JPEG no es válida</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>The brick at column %1, row %2 can never be reached: solid bricks wall it in.</source>
        <translation>El ladrillo de la columna %1, fila %2 nunca se puede alcanzar: lo encierran ladrillos irrompibles.</translation>
    </message>
</context>
<context>
    <name>LevelFile</name>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
</context>
<context>
    <name>LevelSets</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>ocupa más de %1 KiB</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>cambió mientras se leía</translation>
    </message>
    <message>
        <source>%1 is not a text file</source>
        <translation>%1 no es un archivo de texto</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 no es texto UTF-8</translation>
    </message>
    <message>
        <source>level1.dat is not a level: it holds fewer than 3 lines</source>
        <translation>level1.dat no es un nivel: tiene menos de 3 líneas</translation>
    </message>
    <message>
        <source>level1.dat is not a level: its speed (line 3) is not a whole number</source>
        <translation>level1.dat no es un nivel: su velocidad (línea 3) no es un número entero</translation>
    </message>
    <message>
        <source>The sets in %1 cannot be listed: %2.</source>
        <translation>No se pueden listar los conjuntos de %1: %2.</translation>
    </message>
    <message>
        <source>Only the first %1 entries of %2 were looked at.</source>
        <translation>Solo se examinaron las primeras %1 entradas de %2.</translation>
    </message>
    <message>
        <source>it is a link to %1, outside %2, and is not followed there (play such a folder with --levels)</source>
        <translation>es un enlace a %1, fuera de %2, y no se sigue (una carpeta así se juega con --levels)</translation>
    </message>
    <message>
        <source>Only the first %1 sets in %2 (by folder name) are listed.</source>
        <translation>Solo se listan los primeros %1 conjuntos de %2 (por nombre de carpeta).</translation>
    </message>
    <message>
        <source>level%1.dat is missing, so level%2.dat and after are not played</source>
        <translation>falta level%1.dat, así que level%2.dat y los siguientes no se juegan</translation>
    </message>
    <message>
        <source>the game&apos;s own levels</source>
        <translation>los niveles del juego</translation>
    </message>
    <message>
        <source>shipped with the game (%1)</source>
        <translation>incluido con el juego (%1)</translation>
    </message>
    <message>
        <source>your sets (%1)</source>
        <translation>sus conjuntos (%1)</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>la carpeta no se puede leer: %1</translation>
    </message>
    <message>
        <source>level1.dat is not a file</source>
        <translation>level1.dat no es un archivo</translation>
    </message>
    <message>
        <source>it has no level1.dat (its first level is level%1.dat)</source>
        <translation>no tiene level1.dat (su primer nivel es level%1.dat)</translation>
    </message>
    <message>
        <source>it has no level1.dat</source>
        <translation>no tiene level1.dat</translation>
    </message>
    <message>
        <source>%1 is in the way of %2</source>
        <translation>%1 impide el paso a %2</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>%1 no se puede renombrar como %2: %3</translation>
    </message>
    <message>
        <source>the removed level %1 cannot be deleted: %2</source>
        <translation>el nivel quitado %1 no se puede borrar: %2</translation>
    </message>
    <message>
        <source>the note of an interrupted renumbering, %1, cannot be read</source>
        <translation>la nota de una renumeración interrumpida, %1, no se puede leer</translation>
    </message>
    <message>
        <source>the note of an interrupted renumbering, %1, is damaged: its levels are kept under the names starting with %1-</source>
        <translation>la nota de una renumeración interrumpida, %1, está dañada: sus niveles se guardan con los nombres que empiezan por %1-</translation>
    </message>
    <message>
        <source>%1 cannot be deleted: %2</source>
        <translation>%1 no se puede borrar: %2</translation>
    </message>
    <message>
        <source>Cannot renumber the levels in %1: %2</source>
        <translation>No se pueden renumerar los niveles de %1: %2</translation>
    </message>
    <message>
        <source>the set has no level %1.</source>
        <translation>el conjunto no tiene nivel %1.</translation>
    </message>
    <message>
        <source>%1 is in the way.</source>
        <translation>%1 impide el paso.</translation>
    </message>
    <message>
        <source>the note %1 cannot be written.</source>
        <translation>la nota %1 no se puede escribir.</translation>
    </message>
    <message>
        <source>%1; %2, and the set will be put back when it is next opened.</source>
        <translation>%1; %2, y el conjunto se restaurará la próxima vez que se abra.</translation>
    </message>
    <message>
        <source>%1; nothing was changed.</source>
        <translation>%1; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 cannot be renamed: %2</source>
        <translation>%1 no se puede renombrar: %2</translation>
    </message>
    <message>
        <source>the note %1 cannot be written</source>
        <translation>la nota %1 no se puede escribir</translation>
    </message>
    <message>
        <source>%1; the renumbering will be finished when the set is next opened.</source>
        <translation>%1; la renumeración se terminará la próxima vez que se abra el conjunto.</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1.</source>
        <translation>la carpeta no se puede leer: %1.</translation>
    </message>
    <message>
        <source>Cannot create folder for your level sets: no home folder.</source>
        <translation>No se puede crear la carpeta de sus conjuntos de niveles: no hay carpeta personal.</translation>
    </message>
    <message>
        <source>Cannot create folder %1: %2.</source>
        <translation>No se puede crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>the name is taken</source>
        <translation>el nombre ya está en uso</translation>
    </message>
    <message numerus="yes">
        <source>Cannot move level %1 to place %2: the set in %3 has %n levels.</source>
        <translation>
            <numerusform>No se puede mover el nivel %1 al puesto %2: el conjunto de %3 tiene %n nivel.</numerusform>
            <numerusform>No se puede mover el nivel %1 al puesto %2: el conjunto de %3 tiene %n niveles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cannot remove level %1: the set in %2 has %n levels.</source>
        <translation>
            <numerusform>No se puede quitar el nivel %1: el conjunto de %2 tiene %n nivel.</numerusform>
            <numerusform>No se puede quitar el nivel %1: el conjunto de %2 tiene %n niveles.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionDialogs</name>
    <message>
        <source>&amp;Effects:</source>
        <translation>&amp;Efectos:</translation>
    </message>
    <message>
        <source>&amp;Music:</source>
        <translation>&amp;Música:</translation>
    </message>
    <message>
        <source>Click a key, then press the key to put in its place.</source>
        <translation>Haga clic en una tecla y pulse después la tecla que la sustituirá.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Pulse una tecla...</translation>
    </message>
    <message>
        <source>Press the new key for %1, or Esc to keep the one it has.</source>
        <translation>Pulse la nueva tecla para «%1», o Esc para conservar la que tiene.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>cannot be made: the system names no folder for it</source>
        <translation>no se puede crear: el sistema no indica ninguna carpeta para él</translation>
    </message>
    <message>
        <source>cannot be written: its folder cannot be made</source>
        <translation>no se puede escribir: no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>is being changed by another program (program %1), which did not finish within %2 seconds</source>
        <translation>está siendo cambiado por otro programa (programa %1), que no terminó en %2 segundos</translation>
    </message>
    <message>
        <source>is being changed by another program, which did not finish within %1 seconds</source>
        <translation>está siendo cambiado por otro programa, que no terminó en %1 segundos</translation>
    </message>
    <message>
        <source>cannot be read, or holds more than %1 KiB, more than settings ever take; it is left as it is</source>
        <translation>no se puede leer o contiene más de %1 KiB, más de lo que ocupan nunca unos ajustes; se deja como está</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>no se puede escribir</translation>
    </message>
    <message>
        <source>The change holds for this game, but it cannot be kept: the settings file %1 %2.</source>
        <translation>El cambio vale para esta partida, pero no se puede conservar: el archivo de ajustes %1 %2.</translation>
    </message>
    <message>
        <source>is %1</source>
        <translation>es %1</translation>
    </message>
    <message>
        <source>is %1, which leads to no file (a new file is not made where it points)</source>
        <translation>es %1, que no lleva a ningún archivo (no se crea un archivo nuevo donde apunta)</translation>
    </message>
    <message>
        <source>is %1, which leads to %2</source>
        <translation>es %1, cuyo destino es %2</translation>
    </message>
    <message>
        <source>Cannot create a private folder for the settings</source>
        <translation>No se puede crear una carpeta privada para la configuración</translation>
    </message>
    <message>
        <source>Cannot create a private copy of the settings</source>
        <translation>No se puede crear una copia privada de la configuración</translation>
    </message>
    <message>
        <source>Cannot read the private copy of the settings</source>
        <translation>No se puede leer la copia privada de la configuración</translation>
    </message>
</context>
<context>
    <name>SysUtils</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>No se puede abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de los límites (%1)</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>it is larger than %1, the most such a file may hold</source>
        <translation>ocupa más de %1, lo máximo que puede ocupar un archivo así</translation>
    </message>
    <message>
        <source>it is larger than %1, the most a level file may hold</source>
        <translation>ocupa más de %1, lo máximo que puede ocupar un archivo de nivel</translation>
    </message>
    <message>
        <source>it is larger than %1, the most a picture may hold</source>
        <translation>ocupa más de %1, lo máximo que puede ocupar una imagen</translation>
    </message>
    <message>
        <source>it is larger than %1, the most a sound may hold</source>
        <translation>ocupa más de %1, lo máximo que puede ocupar un sonido</translation>
    </message>
</context>
<context>
    <name>vmEdit1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>New Level Se&amp;t...</source>
        <translation>Nuevo &amp;conjunto de niveles...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Guardar co&amp;mo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Mirror Left to Right</source>
        <translation>Refle&amp;jar de izquierda a derecha</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Grid Lines</source>
        <translation>&amp;Líneas de la cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Nivel</translation>
    </message>
    <message>
        <source>Levels of This &amp;Set...</source>
        <translation>Niveles de este &amp;conjunto...</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>Com&amp;probar</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>&amp;Play This Level</source>
        <translation>&amp;Jugar este nivel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Set Levels Folder..</source>
        <translation>Elegir la &amp;carpeta de niveles...</translation>
    </message>
    <message>
        <source>Level Name:</source>
        <translation>Nombre del nivel:</translation>
    </message>
    <message>
        <source>Background Image:</source>
        <translation>Imagen de fondo:</translation>
    </message>
    <message>
        <source>Use Default Background</source>
        <translation>Fondo predeterminado</translation>
    </message>
    <message>
        <source>Custom Background</source>
        <translation>Fondo propio</translation>
    </message>
    <message>
        <source>&amp;Select..</source>
        <translation>E&amp;legir...</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Level Speed:</source>
        <translation>Velocidad del nivel:</translation>
    </message>
    <message>
        <source>Use default speed</source>
        <translation>Velocidad predeterminada</translation>
    </message>
    <message>
        <source>Custom Speed</source>
        <translation>Velocidad propia</translation>
    </message>
    <message>
        <source>Please choose a brick:</source>
        <translation>Elija un ladrillo:</translation>
    </message>
    <message>
        <source>Note: Saving the level puts a copy of<byte value="xd"/> this image beside it, for the game.</source>
        <translation>Nota: al guardar el nivel, una copia de<byte value="xd"/> la imagen queda a su lado, para el juego.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
</context>
<context>
    <name>vmLevEdit</name>
    <message>
        <source>Untitled Level</source>
        <translation>Nivel sin título</translation>
    </message>
    <message>
        <source>Velmora Level Editor</source>
        <translation>Editor de niveles de Velmora</translation>
    </message>
    <message>
        <source>The level editor of Velmora: paints levels and makes level sets for the game.</source>
        <translation>El editor de niveles de Velmora: pinta niveles y crea conjuntos de niveles para el juego.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
</context>
<context>
    <name>vmSound</name>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>ERROR: Unable to allocate sound channels - sound disabled</source>
        <translation>ERROR: no se pueden asignar los canales de sonido; sonido desactivado</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>There is no sound device: nothing can be heard now, but the volumes chosen are kept for the next run.</source>
        <translation>No hay ningún dispositivo de sonido: ahora no se oye nada, pero los volúmenes elegidos se guardan para la próxima vez.</translation>
    </message>
</context>
<context>
    <name>vm_frm1</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <source>High &amp;Scores</source>
        <translation>&amp;Mejores puntuaciones</translation>
    </message>
    <message>
        <source>&amp;Level Sets...</source>
        <translation>&amp;Conjuntos de niveles...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Volumen...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Teclas...</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>Zoom &amp;%1x</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Syste&amp;m language</source>
        <translation>Idioma del siste&amp;ma</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Nivel siguiente</translation>
    </message>
    <message>
        <source>Collect A</source>
        <translation>Recoger A</translation>
    </message>
    <message>
        <source>Sm Paddle</source>
        <translation>Paleta pequeña</translation>
    </message>
    <message>
        <source>Norm Paddle</source>
        <translation>Paleta normal</translation>
    </message>
    <message>
        <source>Large Paddle</source>
        <translation>Paleta grande</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Controles</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Acerca de %1</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Lives:</source>
        <translation>Vidas:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language from its next start.</source>
        <translation>A partir del próximo inicio, el juego hablará el idioma del escritorio.</translation>
    </message>
    <message>
        <source>The game speaks English from its next start.</source>
        <translation>A partir del próximo inicio, el juego hablará español.</translation>
    </message>
</context>
<context>
    <name>vmcmdline</name>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it is not a whole number from 1 up</source>
        <translation>no es un número entero a partir de 1</translation>
    </message>
    <message>
        <source>it is larger than any level the game can count to</source>
        <translation>es mayor que cualquier nivel que el juego pueda contar</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>The level &apos;%1&apos; given with --level cannot be used: %2. New starts at level 1.</source>
        <translation>El nivel «%1» indicado con --level no se puede usar: %2. «Nueva» empieza en el nivel 1.</translation>
    </message>
    <message>
        <source>The levels folder %1 cannot be used: %2.</source>
        <translation>La carpeta de niveles %1 no se puede usar: %2.</translation>
    </message>
    <message>
        <source>The level file %1 (--level %2) cannot be used: %3.</source>
        <translation>El archivo de nivel %1 (--level %2) no se puede usar: %3.</translation>
    </message>
    <message>
        <source>Velmora, a brick-breaking game.</source>
        <translation>Velmora, un juego de romper ladrillos.</translation>
    </message>
    <message>
        <source>Plays the levels of &lt;folder&gt; instead of the game&apos;s own.</source>
        <translation>Juega los niveles de &lt;carpeta&gt; en lugar de los del juego.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>Starts every new game at level &lt;number&gt; of the folder instead of level 1. A game begun after level 1 is practice: it does not enter the hall of fame.</source>
        <translation>Empieza cada partida nueva en el nivel &lt;número&gt; de la carpeta en lugar del nivel 1. Una partida empezada después del nivel 1 es de práctica: no entra en el salón de la fama.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <source>Starts a new game at once.</source>
        <translation>Empieza una partida nueva enseguida.</translation>
    </message>
    <message>
        <source>Makes every game of the run a practice game: none enters a hall of fame. The level editor&apos;s test plays are such games.</source>
        <translation>Hace de cada partida de esta ejecución una partida de práctica: ninguna entra en un salón de la fama. Las pruebas del editor de niveles son partidas así.</translation>
    </message>
</context>
<context>
    <name>vmecheck</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... y %n más.</numerusform>
            <numerusform>... y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>No brick is walled in: every brick can be reached.</source>
        <translation>Ningún ladrillo está emparedado: se puede llegar a todos los ladrillos.</translation>
    </message>
    <message>
        <source>Save the level anyway?</source>
        <translation>¿Guardar el nivel de todos modos?</translation>
    </message>
    <message>
        <source>Play the level anyway?</source>
        <translation>¿Jugar el nivel de todos modos?</translation>
    </message>
</context>
<context>
    <name>vmeplay</name>
    <message>
        <source>The game is still running the level: close it to play the level again.</source>
        <translation>El juego aún está ejecutando el nivel: ciérrelo para volver a jugar el nivel.</translation>
    </message>
    <message>
        <source>The level has no brick that can be broken, so the game would end as soon as it starts. Place a coloured brick first.</source>
        <translation>El nivel no tiene ningún ladrillo que se pueda romper, así que la partida terminaría nada más empezar. Coloque primero un ladrillo de color.</translation>
    </message>
    <message>
        <source>The game was not found beside the editor: %1</source>
        <translation>No se encontró el juego junto al editor: %1</translation>
    </message>
    <message>
        <source>No folder could be made for the level: %1</source>
        <translation>No se pudo crear una carpeta para el nivel: %1</translation>
    </message>
    <message>
        <source>The level could not be written to %1</source>
        <translation>No se pudo escribir el nivel en %1</translation>
    </message>
    <message>
        <source>The game could not be started: %1</source>
        <translation>No se pudo iniciar el juego: %1</translation>
    </message>
</context>
<context>
    <name>vmeprocs</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>Error JPEG n.º %1</translation>
    </message>
    <message>
        <source>the current folder</source>
        <translation>la carpeta actual</translation>
    </message>
    <message>
        <source>Picture %1 already beside the level.</source>
        <translation>Imagen %1 ya junto al nivel.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: the game cannot take that name for a picture.</source>
        <translation>Imagen %1 no copiada: el juego no puede usar ese nombre para una imagen.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: the editor found no such picture to copy.</source>
        <translation>Imagen %1 no copiada: el editor no encontró esa imagen para copiarla.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: %2.</source>
        <translation>Imagen %1 no copiada: %2.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: %1 beside the level is a symbolic link to %2, which leads to no file; no file is made where it points.</source>
        <translation>Imagen %1 no copiada: %1, junto al nivel, es un enlace simbólico a %2, que no lleva a ningún archivo; no se crea ningún archivo donde apunta.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: something that is no picture has that name beside the level.</source>
        <translation>Imagen %1 no copiada: junto al nivel, algo que no es una imagen tiene ese nombre.</translation>
    </message>
    <message>
        <source>The level&apos;s folder already holds a different %1.
Replace it with the picture you chose?</source>
        <translation>La carpeta del nivel ya contiene otro archivo %1.
¿Reemplazarlo por la imagen que eligió?</translation>
    </message>
    <message>
        <source>The level&apos;s folder holds %1, a symbolic link to a different picture, %2.
Replace %2 with the picture you chose? The link stays as it is.</source>
        <translation>La carpeta del nivel contiene %1, un enlace simbólico a otra imagen, %2.
¿Reemplazar %2 por la imagen que eligió? El enlace se queda como está.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: the different one beside the level was kept.</source>
        <translation>Imagen %1 no copiada: se conservó el otro archivo que está junto al nivel.</translation>
    </message>
    <message>
        <source>Picture %1 copied beside the level.</source>
        <translation>Imagen %1 copiada junto al nivel.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 guardado.</translation>
    </message>
    <message>
        <source>Choose a Background Image</source>
        <translation>Elegir una imagen de fondo</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Level Files</source>
        <translation>Archivos de nivel</translation>
    </message>
    <message>
        <source>Save Level As</source>
        <translation>Guardar nivel como</translation>
    </message>
    <message>
        <source>Open Level</source>
        <translation>Abrir nivel</translation>
    </message>
    <message>
        <source>The level&apos;s name is too long to be kept whole: the level file would hold %1 bytes, and the game reads level files of at most %2 bytes. Shorten the name.</source>
        <translation>El nombre del nivel es demasiado largo para conservarlo entero: el archivo de nivel ocuparía %1 bytes, y el juego lee archivos de nivel de %2 bytes como máximo. Acorte el nombre.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>su cuota de disco se ha agotado</translation>
    </message>
    <message>
        <source>the file is too large for the disk</source>
        <translation>el archivo es demasiado grande para el disco</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>a part of the folder&apos;s path is not a folder</source>
        <translation>una parte de la ruta de la carpeta no es una carpeta</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>no se pudo escribir en el disco</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>no se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>that is not a folder</source>
        <translation>eso no es una carpeta</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads to no file</source>
        <translation>es un enlace simbólico que no lleva a ningún archivo</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>una carpeta tiene ese nombre</translation>
    </message>
    <message>
        <source>something that is not a file has that name</source>
        <translation>algo que no es un archivo tiene ese nombre</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>Cannot save %1 in %2: %3.</source>
        <translation>No se puede guardar %1 en %2: %3.</translation>
    </message>
    <message>
        <source>Save it in your own level sets folder, %1, instead?</source>
        <translation>¿Guardarlo en su lugar en su propia carpeta de conjuntos de niveles, %1?</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Teal, solid, with a diagonal</source>
        <translation>Verde azulado, sólido, con una diagonal</translation>
    </message>
    <message>
        <source>Teal, solid</source>
        <translation>Verde azulado, sólido</translation>
    </message>
    <message>
        <source>Load aborted</source>
        <translation>Carga interrumpida</translation>
    </message>
    <message>
        <source>The picture %1 is named like a level file: the game would take it for a level. Give it another name.</source>
        <translation>La imagen %1 tiene nombre de archivo de nivel: el juego la tomaría por un nivel. Dele otro nombre.</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels: a background must be %3 x %4 or %3 x %5 pixels.</source>
        <translation>La imagen mide %1 x %2 píxeles: un fondo debe medir %3 x %4 o %3 x %5 píxeles.</translation>
    </message>
    <message>
        <source>Choose the levels folder</source>
        <translation>Elegir la carpeta de niveles</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios de «%1»?</translation>
    </message>
</context>
<context>
    <name>vmesets</name>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Nombre del conjunto:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descripción:</translation>
    </message>
    <message>
        <source>New Level Set</source>
        <translation>Nuevo conjunto de niveles</translation>
    </message>
    <message>
        <source>The set is made in your own level sets folder,
%1.</source>
        <translation>El conjunto se crea en su propia carpeta de conjuntos de niveles,
%1.</translation>
    </message>
    <message>
        <source>A level set needs a name: no set was made.</source>
        <translation>Un conjunto de niveles necesita un nombre: no se creó ningún conjunto.</translation>
    </message>
    <message>
        <source>Made the level set &quot;%1&quot; in %2. Save a level to add it to the set.</source>
        <translation>Conjunto de niveles «%1» creado en %2. Guarde un nivel para añadirlo al conjunto.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Quitar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Levels of %1</source>
        <translation>Niveles de %1</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1, de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n levels or more</source>
        <translation>
            <numerusform>%n nivel o más</numerusform>
            <numerusform>%n niveles o más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n nivel</numerusform>
            <numerusform>%n niveles</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No level yet: save a level here to add it to the set.</source>
        <translation>Aún no hay ningún nivel: guarde aquí un nivel para añadirlo al conjunto.</translation>
    </message>
    <message>
        <source>Note: %1.</source>
        <translation>Nota: %1.</translation>
    </message>
    <message>
        <source>Remove %1 from the set? Its file is deleted, and the levels after it move up one place.</source>
        <translation>¿Quitar %1 del conjunto? Su archivo se borra, y los niveles siguientes suben un puesto.</translation>
    </message>
    <message>
        <source>Remove %1, &quot;%2&quot;, from the set? Its file is deleted, and the levels after it move up one place.</source>
        <translation>¿Quitar %1, «%2», del conjunto? Su archivo se borra, y los niveles siguientes suben un puesto.</translation>
    </message>
    <message>
        <source>It stays in the editor as a level not yet saved.</source>
        <translation>Se queda en el editor como un nivel aún sin guardar.</translation>
    </message>
    <message>
        <source>There is no level set to list yet: make one with File &gt; New Level Set..., or open or save a level of a set.</source>
        <translation>Aún no hay ningún conjunto de niveles que mostrar: cree uno con Archivo &gt; Nuevo conjunto de niveles..., o abra o guarde un nivel de un conjunto.</translation>
    </message>
</context>
<context>
    <name>vmeundo</name>
    <message>
        <source>Stamp</source>
        <translation>Colocar</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Pintar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
</context>
<context>
    <name>vmhelp</name>
    <message>
        <source>1000 bonus points</source>
        <translation>1000 puntos extra</translation>
    </message>
    <message>
        <source>the level is finished at once</source>
        <translation>el nivel se termina al instante</translation>
    </message>
    <message>
        <source>glue paddle: the ball sticks to the paddle until you launch it again</source>
        <translation>paleta pegajosa: la bola se queda pegada a la paleta hasta que la vuelva a lanzar</translation>
    </message>
    <message>
        <source>one more flip (at most 99)</source>
        <translation>un giro más (99 como máximo)</translation>
    </message>
    <message>
        <source>a silver floor line along the bottom bounces the ball back up</source>
        <translation>una línea de suelo plateada en el borde inferior devuelve la bola hacia arriba</translation>
    </message>
    <message>
        <source>a small paddle</source>
        <translation>una paleta pequeña</translation>
    </message>
    <message>
        <source>a large paddle</source>
        <translation>una paleta grande</translation>
    </message>
    <message>
        <source>Mouse
  Move over the field: the paddle follows.
  Left button: launch the ball.
  Right button: flip the ball (costs one flip).

Keys (Options &gt; Keys... changes them)
</source>
        <translation>Ratón
  Muévalo sobre el campo: la paleta lo sigue.
  Botón izquierdo: lanzar la bola.
  Botón derecho: girar la bola (cuesta un giro).

Teclas (se cambian en Opciones &gt; Teclas...)
</translation>
    </message>
    <message>
        <source>  Ctrl+N: new game.   Ctrl+Q: exit.   F1: this help.

The game pauses by itself when its window loses the keyboard
or is minimised.

Capsules (caught with the paddle):</source>
        <translation>  Ctrl+N: partida nueva.   Ctrl+Q: salir.   F1: esta ayuda.

El juego se pone en pausa solo cuando su ventana pierde el teclado
o se minimiza.

Cápsulas (se atrapan con la paleta):</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>A brick-breaking game, with its level editor.

Licence: none. The game is not published under a licence;
all rights are reserved by the Velmora developers.</source>
        <translation>Un juego de romper ladrillos, con su editor de niveles.

Licencia: ninguna. El juego no se publica bajo ninguna licencia;
todos los derechos están reservados a los desarrolladores de Velmora.</translation>
    </message>
    <message>
        <source>High scores are not kept: the system names no folder for the game&apos;s data.</source>
        <translation>Las mejores puntuaciones no se guardan: el sistema no indica ninguna carpeta para los datos del juego.</translation>
    </message>
    <message>
        <source>High scores are kept in</source>
        <translation>Las mejores puntuaciones se guardan en</translation>
    </message>
</context>
<context>
    <name>vmkeep</name>
    <message>
        <source>The kept game %1 is damaged or cannot be read, and it could not be set aside (%2). It cannot be resumed.</source>
        <translation>La partida guardada %1 está dañada o no se puede leer, y no se ha podido apartar (%2). No se puede reanudar.</translation>
    </message>
    <message>
        <source>The kept game %1 was damaged or could not be read, so it cannot be resumed. It has been set aside as %2.</source>
        <translation>La partida guardada %1 estaba dañada o no se podía leer, así que no se puede reanudar. Se ha apartado como %2.</translation>
    </message>
    <message>
        <source>There is no data folder to keep it in</source>
        <translation>No hay ninguna carpeta de datos donde guardarla</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>End the practice game in progress? Your score of %1 will be lost.</source>
        <translation>¿Terminar la partida de práctica en curso? Su puntuación de %1 se perderá.</translation>
    </message>
    <message>
        <source>End the game in progress? Your score of %1 will not be entered.</source>
        <translation>¿Terminar la partida en curso? Su puntuación de %1 no se registrará.</translation>
    </message>
    <message>
        <source>Quit %1? The game in progress is kept: the next start offers to resume it at the start of level %2, with the score of %3, %4 and %5 you had when that level began. What you did in level %2 since then is lost.</source>
        <translation>¿Salir de %1? La partida en curso se guarda: el próximo inicio le ofrecerá reanudarla al principio del nivel %2, con la puntuación de %3, %4 y %5 que tenía cuando empezó ese nivel. Lo que haya hecho en el nivel %2 desde entonces se pierde.</translation>
    </message>
    <message numerus="yes">
        <source>%n lives</source>
        <translation>
            <numerusform>%n vida</numerusform>
            <numerusform>%n vidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flips</source>
        <translation>
            <numerusform>%n giro</numerusform>
            <numerusform>%n giros</numerusform>
        </translation>
    </message>
    <message>
        <source>The game in progress could not be kept: %1

Quit all the same? The game will be lost.</source>
        <translation>No se ha podido guardar la partida en curso: %1

¿Salir de todos modos? La partida se perderá.</translation>
    </message>
    <message>
        <source>There is no kept game to resume.</source>
        <translation>No hay ninguna partida guardada que reanudar.</translation>
    </message>
    <message>
        <source>The kept game cannot be resumed: %1. The game stays kept until a new game starts.</source>
        <translation>La partida guardada no se puede reanudar: %1. Sigue guardada hasta que empiece una partida nueva.</translation>
    </message>
    <message>
        <source>The kept game cannot be resumed: the level set &quot;%1&quot; has no level %2 any more. The game stays kept until a new game starts.</source>
        <translation>La partida guardada no se puede reanudar: el conjunto de niveles «%1» ya no tiene nivel %2. Sigue guardada hasta que empiece una partida nueva.</translation>
    </message>
    <message>
        <source>Kept game: %1, level %2, score %3. Game &gt; Resume (Ctrl+R) plays on.</source>
        <translation>Partida guardada: %1, nivel %2, puntuación %3. Juego &gt; Reanudar (Ctrl+R) la continúa.</translation>
    </message>
</context>
<context>
    <name>vmkeys</name>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>move the paddle left (held)</source>
        <translation>mover la paleta a la izquierda (mantenida)</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>move the paddle right (held)</source>
        <translation>mover la paleta a la derecha (mantenida)</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lanzar</translation>
    </message>
    <message>
        <source>launch the ball</source>
        <translation>lanzar la bola</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>flip the ball (costs one flip)</source>
        <translation>girar la bola (cuesta un giro)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>pause and resume</source>
        <translation>pausar y reanudar</translation>
    </message>
    <message>
        <source>%1 cannot be a game key: %2</source>
        <translation>%1 no puede ser una tecla de juego: %2</translation>
    </message>
    <message>
        <source>Alt opens the menus.</source>
        <translation>Alt abre los menús.</translation>
    </message>
    <message>
        <source>Ctrl combinations are the menus&apos; shortcuts.</source>
        <translation>las combinaciones con Ctrl son los atajos de los menús.</translation>
    </message>
    <message>
        <source>the desktop keeps Meta combinations.</source>
        <translation>el escritorio se reserva las combinaciones con Meta.</translation>
    </message>
    <message>
        <source>it opens Help &gt; Controls.</source>
        <translation>abre Ayuda &gt; Controles.</translation>
    </message>
    <message>
        <source>it is Game &gt; Pause.</source>
        <translation>es Juego &gt; Pausa.</translation>
    </message>
    <message>
        <source>it is Options &gt; Full Screen.</source>
        <translation>es Opciones &gt; Pantalla completa.</translation>
    </message>
    <message>
        <source>it leaves full screen and closes dialogs.</source>
        <translation>sale de la pantalla completa y cierra los diálogos.</translation>
    </message>
    <message>
        <source>The game cannot tell this key apart from others: choose another.</source>
        <translation>El juego no distingue esta tecla de otras: elija otra.</translation>
    </message>
    <message>
        <source>%1 is already a key for %2.</source>
        <translation>%1 ya es una tecla para «%2».</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source> OR </source>
        <translation> O </translation>
    </message>
    <message>
        <source>MOUSE, </source>
        <translation>RATÓN, </translation>
    </message>
    <message>
        <source> : MOVE</source>
        <translation> : MOVER</translation>
    </message>
    <message>
        <source>LEFT BUTTON OR </source>
        <translation>BOTÓN IZQUIERDO O </translation>
    </message>
    <message>
        <source> : LAUNCH</source>
        <translation> : LANZAR</translation>
    </message>
    <message>
        <source>RIGHT BUTTON, </source>
        <translation>BOTÓN DERECHO, </translation>
    </message>
    <message>
        <source> : FLIP</source>
        <translation> : GIRO</translation>
    </message>
    <message>
        <source> : PAUSE</source>
        <translation> : PAUSA</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
</context>
<context>
    <name>vmlevels</name>
    <message>
        <source>Level %1 of %2</source>
        <translation>Nivel %1 de %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads out of the levels folder, to %1</source>
        <translation>es un enlace simbólico que sale de la carpeta de niveles, hacia %1</translation>
    </message>
</context>
<context>
    <name>vmprogress</name>
    <message>
        <source>Flips: </source>
        <translation>Giros: </translation>
    </message>
    <message>
        <source>Cannot start a game: the first level, %1, cannot be read: the levels folder %2 cannot be opened (%3).</source>
        <translation>No se puede empezar una partida: el primer nivel, %1, no se puede leer: la carpeta de niveles %2 no se puede abrir (%3).</translation>
    </message>
    <message>
        <source>Cannot start a game: level %1, %2, cannot be read: the levels folder %3 cannot be opened (%4).</source>
        <translation>No se puede empezar una partida: el nivel %1, %2, no se puede leer: la carpeta de niveles %3 no se puede abrir (%4).</translation>
    </message>
    <message>
        <source>Cannot start a game: the first level, %1, was not found.</source>
        <translation>No se puede empezar una partida: no se encontró el primer nivel, %1.</translation>
    </message>
    <message>
        <source>Cannot start a game: level %1, %2, was not found.</source>
        <translation>No se puede empezar una partida: no se encontró el nivel %1, %2.</translation>
    </message>
    <message>
        <source>Congratulations! Last Level Completed!</source>
        <translation>¡Enhorabuena! ¡Último nivel completado!</translation>
    </message>
    <message>
        <source>Level Completed!</source>
        <translation>¡Nivel completado!</translation>
    </message>
</context>
<context>
    <name>vmscores</name>
    <message>
        <source>High Scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>No games in the hall of fame yet.</source>
        <translation>Todavía no hay partidas en el salón de la fama.</translation>
    </message>
    <message>
        <source>The high-score table %1 is damaged or cannot be read, and it could not be set aside (%2). It is left as it is, and no score is kept.</source>
        <translation>La tabla de puntuaciones %1 está dañada o no se puede leer, y no se pudo apartar (%2). Se deja como está y no se guarda ninguna puntuación.</translation>
    </message>
    <message>
        <source>The high-score table %1 was damaged or could not be read. It has been set aside as %2, and a new table is started.</source>
        <translation>La tabla de puntuaciones %1 estaba dañada o no se podía leer. Se ha apartado como %2 y se empieza una tabla nueva.</translation>
    </message>
    <message>
        <source>it began at level %1</source>
        <translation>empezó en el nivel %1</translation>
    </message>
    <message>
        <source>the &quot;.&quot; menu was used</source>
        <translation>se usó el menú «.»</translation>
    </message>
    <message>
        <source>the game was started for practice (--practice)</source>
        <translation>el juego se inició para practicar (--practice)</translation>
    </message>
    <message>
        <source>This was a practice game</source>
        <translation>Esta era una partida de práctica</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Practice games are not entered in the hall of fame.</source>
        <translation>Las partidas de práctica no entran en el salón de la fama.</translation>
    </message>
    <message>
        <source>Your score of %1 enters the hall of fame.
Your name:</source>
        <translation>Su puntuación de %1 entra en el salón de la fama.
Su nombre:</translation>
    </message>
    <message>
        <source>It has not finished within %1 seconds.

Try again? If not, your score of %2 is not entered.</source>
        <translation>No ha terminado en %1 segundos.

¿Volver a intentarlo? Si no, su puntuación de %2 no se anota.</translation>
    </message>
    <message>
        <source>The high-score table could not be saved: %1 The table on disk is unchanged, and the game goes on.</source>
        <translation>No se pudo guardar la tabla de puntuaciones: %1 La tabla del disco no ha cambiado y el juego sigue.</translation>
    </message>
    <message>
        <source>Your score of %1 no longer enters the hall of fame: better games were entered while you gave your name.</source>
        <translation>Su puntuación de %1 ya no entra en el salón de la fama: se anotaron partidas mejores mientras escribía su nombre.</translation>
    </message>
    <message>
        <source>There is no data folder to keep it in</source>
        <translation>No hay ninguna carpeta de datos donde guardarla</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Damaged high-score table: %1</source>
        <translation>Tabla de puntuaciones dañada: %1</translation>
    </message>
    <message>
        <source>it does not end a line</source>
        <translation>no termina con un final de línea</translation>
    </message>
    <message>
        <source>it does not begin with &quot;%1&quot;</source>
        <translation>no empieza por «%1»</translation>
    </message>
    <message>
        <source>the last name used is missing</source>
        <translation>falta el último nombre usado</translation>
    </message>
    <message>
        <source>more than ten entries</source>
        <translation>más de diez entradas</translation>
    </message>
    <message>
        <source>line 2 is no name</source>
        <translation>la línea 2 no es un nombre</translation>
    </message>
    <message>
        <source>line %1 does not hold four fields</source>
        <translation>la línea %1 no tiene cuatro campos</translation>
    </message>
    <message>
        <source>line %1: the score or the level is no number above 0</source>
        <translation>línea %1: la puntuación o el nivel no es un número mayor que 0</translation>
    </message>
    <message>
        <source>line %1: no date</source>
        <translation>línea %1: no hay fecha</translation>
    </message>
    <message>
        <source>line %1: no name</source>
        <translation>línea %1: no hay nombre</translation>
    </message>
    <message>
        <source>line %1 is out of order</source>
        <translation>la línea %1 está fuera de orden</translation>
    </message>
</context>
<context>
    <name>vmsets</name>
    <message>
        <source>Level Sets</source>
        <translation>Conjuntos de niveles</translation>
    </message>
    <message>
        <source>Choose the level set that New plays. Your own sets are kept in %1, one folder each.</source>
        <translation>Elija el conjunto de niveles que juega «Nueva». Sus propios conjuntos se guardan en %1, cada uno en una carpeta.</translation>
    </message>
    <message>
        <source>your data folder</source>
        <translation>su carpeta de datos</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1, de %2</translation>
    </message>
    <message>
        <source>Cannot be played: %1</source>
        <translation>No se puede jugar: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n or more levels</source>
        <translation>
            <numerusform>%n o más niveles</numerusform>
            <numerusform>%n o más niveles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n nivel</numerusform>
            <numerusform>%n niveles</numerusform>
        </translation>
    </message>
    <message>
        <source>, your best: %1 points, level %2 reached</source>
        <translation>, su mejor partida: %1 puntos, nivel %2 alcanzado</translation>
    </message>
    <message>
        <source>, not played yet</source>
        <translation>, todavía sin jugar</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; cannot be played: %2</source>
        <translation>el conjunto de niveles «%1» no se puede jugar: %2</translation>
    </message>
    <message>
        <source>the level set %1 is gone</source>
        <translation>el conjunto de niveles %1 ya no existe</translation>
    </message>
</context>
<context>
    <name>vmwords</name>
    <message>
        <source>PAUSED</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DEL JUEGO</translation>
    </message>
    <message>
        <source>BREAK  EVERY  BRICK</source>
        <translation>ROMPA  CADA  LADRILLO</translation>
    </message>
    <message>
        <source>Game &gt; New to play</source>
        <translation>Juego &gt; Nueva para jugar</translation>
    </message>
</context>
</TS>
