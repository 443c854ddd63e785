<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Dialogs</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Si è verificato un errore imprevisto</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>Cannot remove the old lock %1 (%2)</source>
        <translation>Impossibile rimuovere il vecchio blocco %1 (%2)</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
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
        <translation>un collegamento simbolico a %1</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>qualcosa che non è un file</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Impossibile creare il file %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is %2, not a lock, and it could not be set aside (%3): it must be removed</source>
        <translation>%1 è %2, non un blocco, e non è stato possibile metterlo da parte (%3): va rimosso</translation>
    </message>
    <message>
        <source>%1 was %2, not a lock; it has been set aside as %3.</source>
        <translation>%1 era %2, non un blocco; è stato messo da parte come %3.</translation>
    </message>
    <message>
        <source>%1 held no lock; it has been taken over.</source>
        <translation>%1 non conteneva alcun blocco; è stato rilevato.</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>qualcosa che non è un file</translation>
    </message>
    <message>
        <source>the lock %1 is held by program %2</source>
        <translation>il blocco %1 è tenuto dal programma %2</translation>
    </message>
</context>
<context>
    <name>ImageIO</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L&apos;immagine bitmap non è valida</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>L&apos;immagine JPEG non è valida</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>The brick at column %1, row %2 can never be reached: solid bricks wall it in.</source>
        <translation>Il mattone alla colonna %1, riga %2 non può mai essere raggiunto: lo circondano mattoni indistruttibili.</translation>
    </message>
</context>
<context>
    <name>LevelFile</name>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Verde lime</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Blu marina</translation>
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
        <translation>Nero</translation>
    </message>
</context>
<context>
    <name>LevelSets</name>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>supera %1 MiB</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>supera %1 KiB</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 non può essere letto: %2</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>è cambiato durante la lettura</translation>
    </message>
    <message>
        <source>%1 is not a text file</source>
        <translation>%1 non è un file di testo</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 non è testo UTF-8</translation>
    </message>
    <message>
        <source>level1.dat is not a level: it holds fewer than 3 lines</source>
        <translation>level1.dat non è un livello: ha meno di 3 righe</translation>
    </message>
    <message>
        <source>level1.dat is not a level: its speed (line 3) is not a whole number</source>
        <translation>level1.dat non è un livello: la sua velocità (riga 3) non è un numero intero</translation>
    </message>
    <message>
        <source>The sets in %1 cannot be listed: %2.</source>
        <translation>Le serie in %1 non possono essere elencate: %2.</translation>
    </message>
    <message>
        <source>Only the first %1 entries of %2 were looked at.</source>
        <translation>Sono state esaminate solo le prime %1 voci di %2.</translation>
    </message>
    <message>
        <source>it is a link to %1, outside %2, and is not followed there (play such a folder with --levels)</source>
        <translation>è un collegamento a %1, fuori da %2, e non viene seguito (una cartella così si gioca con --levels)</translation>
    </message>
    <message>
        <source>Only the first %1 sets in %2 (by folder name) are listed.</source>
        <translation>Sono elencate solo le prime %1 serie in %2 (per nome di cartella).</translation>
    </message>
    <message>
        <source>level%1.dat is missing, so level%2.dat and after are not played</source>
        <translation>manca level%1.dat, quindi level%2.dat e i successivi non vengono giocati</translation>
    </message>
    <message>
        <source>the game&apos;s own levels</source>
        <translation>i livelli del gioco</translation>
    </message>
    <message>
        <source>shipped with the game (%1)</source>
        <translation>fornita con il gioco (%1)</translation>
    </message>
    <message>
        <source>your sets (%1)</source>
        <translation>le tue serie (%1)</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>la cartella non può essere letta: %1</translation>
    </message>
    <message>
        <source>level1.dat is not a file</source>
        <translation>level1.dat non è un file</translation>
    </message>
    <message>
        <source>it has no level1.dat (its first level is level%1.dat)</source>
        <translation>non ha level1.dat (il suo primo livello è level%1.dat)</translation>
    </message>
    <message>
        <source>it has no level1.dat</source>
        <translation>non ha level1.dat</translation>
    </message>
    <message>
        <source>%1 is in the way of %2</source>
        <translation>%1 è d&apos;intralcio a %2</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>%1 non può essere rinominato in %2: %3</translation>
    </message>
    <message>
        <source>the removed level %1 cannot be deleted: %2</source>
        <translation>il livello tolto %1 non può essere cancellato: %2</translation>
    </message>
    <message>
        <source>the note of an interrupted renumbering, %1, cannot be read</source>
        <translation>la nota di una rinumerazione interrotta, %1, non può essere letta</translation>
    </message>
    <message>
        <source>the note of an interrupted renumbering, %1, is damaged: its levels are kept under the names starting with %1-</source>
        <translation>la nota di una rinumerazione interrotta, %1, è danneggiata: i suoi livelli sono tenuti con i nomi che iniziano con %1-</translation>
    </message>
    <message>
        <source>%1 cannot be deleted: %2</source>
        <translation>%1 non può essere cancellato: %2</translation>
    </message>
    <message>
        <source>Cannot renumber the levels in %1: %2</source>
        <translation>Impossibile rinumerare i livelli in %1: %2</translation>
    </message>
    <message>
        <source>the set has no level %1.</source>
        <translation>la serie non ha il livello %1.</translation>
    </message>
    <message>
        <source>%1 is in the way.</source>
        <translation>%1 è d&apos;intralcio.</translation>
    </message>
    <message>
        <source>the note %1 cannot be written.</source>
        <translation>la nota %1 non può essere scritta.</translation>
    </message>
    <message>
        <source>%1; %2, and the set will be put back when it is next opened.</source>
        <translation>%1; %2, e la serie sarà ripristinata alla prossima apertura.</translation>
    </message>
    <message>
        <source>%1; nothing was changed.</source>
        <translation>%1; non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>%1 cannot be renamed: %2</source>
        <translation>%1 non può essere rinominato: %2</translation>
    </message>
    <message>
        <source>the note %1 cannot be written</source>
        <translation>la nota %1 non può essere scritta</translation>
    </message>
    <message>
        <source>%1; the renumbering will be finished when the set is next opened.</source>
        <translation>%1; la rinumerazione sarà completata alla prossima apertura della serie.</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1.</source>
        <translation>la cartella non può essere letta: %1.</translation>
    </message>
    <message>
        <source>Cannot create folder for your level sets: no home folder.</source>
        <translation>Impossibile creare la cartella delle tue serie di livelli: non c&apos;è una cartella personale.</translation>
    </message>
    <message>
        <source>Cannot create folder %1: %2.</source>
        <translation>Impossibile creare la cartella %1: %2.</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <source>the name is taken</source>
        <translation>il nome è già usato</translation>
    </message>
    <message numerus="yes">
        <source>Cannot move level %1 to place %2: the set in %3 has %n levels.</source>
        <translation>
            <numerusform>Impossibile spostare il livello %1 al posto %2: la serie in %3 ha %n livello.</numerusform>
            <numerusform>Impossibile spostare il livello %1 al posto %2: la serie in %3 ha %n livelli.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cannot remove level %1: the set in %2 has %n levels.</source>
        <translation>
            <numerusform>Impossibile togliere il livello %1: la serie in %2 ha %n livello.</numerusform>
            <numerusform>Impossibile togliere il livello %1: la serie in %2 ha %n livelli.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionDialogs</name>
    <message>
        <source>&amp;Effects:</source>
        <translation>&amp;Effetti:</translation>
    </message>
    <message>
        <source>&amp;Music:</source>
        <translation>&amp;Musica:</translation>
    </message>
    <message>
        <source>Click a key, then press the key to put in its place.</source>
        <translation>Fai clic su un tasto, poi premi il tasto da mettere al suo posto.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Premi un tasto...</translation>
    </message>
    <message>
        <source>Press the new key for %1, or Esc to keep the one it has.</source>
        <translation>Premi il nuovo tasto per «%1», oppure Esc per tenere quello attuale.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>cannot be made: the system names no folder for it</source>
        <translation>non può essere creato: il sistema non indica alcuna cartella per esso</translation>
    </message>
    <message>
        <source>cannot be written: its folder cannot be made</source>
        <translation>non può essere scritto: la sua cartella non può essere creata</translation>
    </message>
    <message>
        <source>is being changed by another program (program %1), which did not finish within %2 seconds</source>
        <translation>è in corso di modifica da parte di un altro programma (programma %1), che non ha finito entro %2 secondi</translation>
    </message>
    <message>
        <source>is being changed by another program, which did not finish within %1 seconds</source>
        <translation>è in corso di modifica da parte di un altro programma, che non ha finito entro %1 secondi</translation>
    </message>
    <message>
        <source>cannot be read, or holds more than %1 KiB, more than settings ever take; it is left as it is</source>
        <translation>non può essere letto, o contiene più di %1 KiB, più di quanto occupino mai le impostazioni; viene lasciato com&apos;è</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>non può essere scritto</translation>
    </message>
    <message>
        <source>The change holds for this game, but it cannot be kept: the settings file %1 %2.</source>
        <translation>La modifica vale per questa partita, ma non può essere conservata: il file delle impostazioni %1 %2.</translation>
    </message>
    <message>
        <source>is %1</source>
        <translation>è %1</translation>
    </message>
    <message>
        <source>is %1, which leads to no file (a new file is not made where it points)</source>
        <translation>è %1, che non porta ad alcun file (non si crea un file nuovo dove punta)</translation>
    </message>
    <message>
        <source>is %1, which leads to %2</source>
        <translation>è %1, la cui destinazione è %2</translation>
    </message>
    <message>
        <source>Cannot create a private folder for the settings</source>
        <translation>Impossibile creare una cartella privata per le impostazioni</translation>
    </message>
    <message>
        <source>Cannot create a private copy of the settings</source>
        <translation>Impossibile creare una copia privata delle impostazioni</translation>
    </message>
    <message>
        <source>Cannot read the private copy of the settings</source>
        <translation>Impossibile leggere la copia privata delle impostazioni</translation>
    </message>
</context>
<context>
    <name>SysUtils</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Impossibile aprire il file %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice di lista fuori dai limiti (%1)</translation>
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
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>it is larger than %1, the most such a file may hold</source>
        <translation>supera %1, il massimo per un file del genere</translation>
    </message>
    <message>
        <source>it is larger than %1, the most a level file may hold</source>
        <translation>supera %1, il massimo per un file di livello</translation>
    </message>
    <message>
        <source>it is larger than %1, the most a picture may hold</source>
        <translation>supera %1, il massimo per un&apos;immagine</translation>
    </message>
    <message>
        <source>it is larger than %1, the most a sound may hold</source>
        <translation>supera %1, il massimo per un suono</translation>
    </message>
</context>
<context>
    <name>vmEdit1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>New Level Se&amp;t...</source>
        <translation>Nuova &amp;serie di livelli...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Sal&amp;va</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Salva &amp;con nome</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Mirror Left to Right</source>
        <translation>Spe&amp;cchia da sinistra a destra</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Grid Lines</source>
        <translation>&amp;Linee della griglia</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Livello</translation>
    </message>
    <message>
        <source>Levels of This &amp;Set...</source>
        <translation>Livelli di questa &amp;serie...</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Controlla</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Prova</translation>
    </message>
    <message>
        <source>&amp;Play This Level</source>
        <translation>&amp;Gioca questo livello</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Set Levels Folder..</source>
        <translation>Scegli la &amp;cartella dei livelli...</translation>
    </message>
    <message>
        <source>Level Name:</source>
        <translation>Nome del livello:</translation>
    </message>
    <message>
        <source>Background Image:</source>
        <translation>Immagine di sfondo:</translation>
    </message>
    <message>
        <source>Use Default Background</source>
        <translation>Sfondo predefinito</translation>
    </message>
    <message>
        <source>Custom Background</source>
        <translation>Sfondo personale</translation>
    </message>
    <message>
        <source>&amp;Select..</source>
        <translation>&amp;Scegli...</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Level Speed:</source>
        <translation>Velocità del livello:</translation>
    </message>
    <message>
        <source>Use default speed</source>
        <translation>Velocità predefinita</translation>
    </message>
    <message>
        <source>Custom Speed</source>
        <translation>Velocità personale</translation>
    </message>
    <message>
        <source>Please choose a brick:</source>
        <translation>Scegli un mattone:</translation>
    </message>
    <message>
        <source>Note: Saving the level puts a copy of<byte value="xd"/> this image beside it, for the game.</source>
        <translation>Nota: salvando, una copia dell&apos;immagine<byte value="xd"/> va accanto al livello, per il gioco.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti: %1</translation>
    </message>
</context>
<context>
    <name>vmLevEdit</name>
    <message>
        <source>Untitled Level</source>
        <translation>Livello senza titolo</translation>
    </message>
    <message>
        <source>Velmora Level Editor</source>
        <translation>Editor di livelli di Velmora</translation>
    </message>
    <message>
        <source>The level editor of Velmora: paints levels and makes level sets for the game.</source>
        <translation>L&apos;editor di livelli di Velmora: disegna livelli e crea serie di livelli per il gioco.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
</context>
<context>
    <name>vmSound</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>ERROR: Unable to allocate sound channels - sound disabled</source>
        <translation>ERRORE: impossibile allocare i canali audio – audio disattivato</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>There is no sound device: nothing can be heard now, but the volumes chosen are kept for the next run.</source>
        <translation>Non c&apos;è nessun dispositivo audio: ora non si sente nulla, ma i volumi scelti vengono conservati per la prossima volta.</translation>
    </message>
</context>
<context>
    <name>vm_frm1</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Termina</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Riprendi</translation>
    </message>
    <message>
        <source>High &amp;Scores</source>
        <translation>Punteggi &amp;migliori</translation>
    </message>
    <message>
        <source>&amp;Level Sets...</source>
        <translation>&amp;Serie di livelli...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>Effetti sonori</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Volume...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Tasti...</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>Zoom &amp;%1x</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Schermo intero</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Syste&amp;m language</source>
        <translation>Lingua di siste&amp;ma</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Livello successivo</translation>
    </message>
    <message>
        <source>Collect A</source>
        <translation>Raccogli A</translation>
    </message>
    <message>
        <source>Sm Paddle</source>
        <translation>Racchetta piccola</translation>
    </message>
    <message>
        <source>Norm Paddle</source>
        <translation>Racchetta normale</translation>
    </message>
    <message>
        <source>Large Paddle</source>
        <translation>Racchetta grande</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Comandi</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Informazioni su %1</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>Lives:</source>
        <translation>Vite:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language from its next start.</source>
        <translation>Dal prossimo avvio il gioco parlerà la lingua del desktop.</translation>
    </message>
    <message>
        <source>The game speaks English from its next start.</source>
        <translation>Dal prossimo avvio il gioco parlerà italiano.</translation>
    </message>
</context>
<context>
    <name>vmcmdline</name>
    <message>
        <source>it does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>non può essere letto</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>it is not a whole number from 1 up</source>
        <translation>non è un numero intero da 1 in su</translation>
    </message>
    <message>
        <source>it is larger than any level the game can count to</source>
        <translation>è più grande di qualsiasi livello che il gioco sappia contare</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>The level &apos;%1&apos; given with --level cannot be used: %2. New starts at level 1.</source>
        <translation>Il livello «%1» indicato con --level non può essere usato: %2. «Nuova» parte dal livello 1.</translation>
    </message>
    <message>
        <source>The levels folder %1 cannot be used: %2.</source>
        <translation>La cartella dei livelli %1 non può essere usata: %2.</translation>
    </message>
    <message>
        <source>The level file %1 (--level %2) cannot be used: %3.</source>
        <translation>Il file di livello %1 (--level %2) non può essere usato: %3.</translation>
    </message>
    <message>
        <source>Velmora, a brick-breaking game.</source>
        <translation>Velmora, un gioco in cui si rompono i mattoni.</translation>
    </message>
    <message>
        <source>Plays the levels of &lt;folder&gt; instead of the game&apos;s own.</source>
        <translation>Gioca i livelli di &lt;cartella&gt; invece di quelli del gioco.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>cartella</translation>
    </message>
    <message>
        <source>Starts every new game at level &lt;number&gt; of the folder instead of level 1. A game begun after level 1 is practice: it does not enter the hall of fame.</source>
        <translation>Inizia ogni nuova partita dal livello &lt;numero&gt; della cartella invece che dal livello 1. Una partita iniziata dopo il livello 1 è di allenamento: non entra nell&apos;albo d&apos;oro.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>numero</translation>
    </message>
    <message>
        <source>Starts a new game at once.</source>
        <translation>Inizia subito una nuova partita.</translation>
    </message>
    <message>
        <source>Makes every game of the run a practice game: none enters a hall of fame. The level editor&apos;s test plays are such games.</source>
        <translation>Rende ogni partita di questa sessione una partita di allenamento: nessuna entra in un albo d&apos;oro. Le prove dell&apos;editor di livelli sono partite di questo tipo.</translation>
    </message>
</context>
<context>
    <name>vmecheck</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... e %n altro.</numerusform>
            <numerusform>... e altri %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>No brick is walled in: every brick can be reached.</source>
        <translation>Nessun mattone è murato: ogni mattone può essere raggiunto.</translation>
    </message>
    <message>
        <source>Save the level anyway?</source>
        <translation>Salvare comunque il livello?</translation>
    </message>
    <message>
        <source>Play the level anyway?</source>
        <translation>Giocare comunque il livello?</translation>
    </message>
</context>
<context>
    <name>vmeplay</name>
    <message>
        <source>The game is still running the level: close it to play the level again.</source>
        <translation>Il livello è ancora in corso nel gioco: chiudi il gioco per giocare di nuovo il livello.</translation>
    </message>
    <message>
        <source>The level has no brick that can be broken, so the game would end as soon as it starts. Place a coloured brick first.</source>
        <translation>Il livello non ha mattoni che si possano rompere, quindi la partita finirebbe appena iniziata. Metti prima un mattone colorato.</translation>
    </message>
    <message>
        <source>The game was not found beside the editor: %1</source>
        <translation>Il gioco non è stato trovato accanto all&apos;editor: %1</translation>
    </message>
    <message>
        <source>No folder could be made for the level: %1</source>
        <translation>Non è stato possibile creare una cartella per il livello: %1</translation>
    </message>
    <message>
        <source>The level could not be written to %1</source>
        <translation>Non è stato possibile scrivere il livello in %1</translation>
    </message>
    <message>
        <source>The game could not be started: %1</source>
        <translation>Non è stato possibile avviare il gioco: %1</translation>
    </message>
</context>
<context>
    <name>vmeprocs</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>Errore JPEG n. %1</translation>
    </message>
    <message>
        <source>the current folder</source>
        <translation>corrente</translation>
    </message>
    <message>
        <source>Picture %1 already beside the level.</source>
        <translation>Immagine %1 già accanto al livello.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: the game cannot take that name for a picture.</source>
        <translation>Immagine %1 non copiata: il gioco non può usare quel nome per un&apos;immagine.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: the editor found no such picture to copy.</source>
        <translation>Immagine %1 non copiata: l&apos;editor non ha trovato quell&apos;immagine da copiare.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: %2.</source>
        <translation>Immagine %1 non copiata: %2.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: %1 beside the level is a symbolic link to %2, which leads to no file; no file is made where it points.</source>
        <translation>Immagine %1 non copiata: %1, accanto al livello, è un collegamento simbolico a %2, che non porta ad alcun file; non viene creato nessun file dove punta.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: something that is no picture has that name beside the level.</source>
        <translation>Immagine %1 non copiata: accanto al livello, qualcosa che non è un&apos;immagine ha quel nome.</translation>
    </message>
    <message>
        <source>The level&apos;s folder already holds a different %1.
Replace it with the picture you chose?</source>
        <translation>La cartella del livello contiene già un altro file %1.
Sostituirlo con l&apos;immagine che hai scelto?</translation>
    </message>
    <message>
        <source>The level&apos;s folder holds %1, a symbolic link to a different picture, %2.
Replace %2 with the picture you chose? The link stays as it is.</source>
        <translation>La cartella del livello contiene %1, un collegamento simbolico a un&apos;altra immagine, %2.
Sostituire %2 con l&apos;immagine che hai scelto? Il collegamento resta com&apos;è.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: the different one beside the level was kept.</source>
        <translation>Immagine %1 non copiata: è stato tenuto l&apos;altro file accanto al livello.</translation>
    </message>
    <message>
        <source>Picture %1 copied beside the level.</source>
        <translation>Immagine %1 copiata accanto al livello.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 salvato.</translation>
    </message>
    <message>
        <source>Choose a Background Image</source>
        <translation>Scegli un&apos;immagine di sfondo</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Level Files</source>
        <translation>File di livello</translation>
    </message>
    <message>
        <source>Save Level As</source>
        <translation>Salva livello con nome</translation>
    </message>
    <message>
        <source>Open Level</source>
        <translation>Apri livello</translation>
    </message>
    <message>
        <source>The level&apos;s name is too long to be kept whole: the level file would hold %1 bytes, and the game reads level files of at most %2 bytes. Shorten the name.</source>
        <translation>Il nome del livello è troppo lungo per essere conservato per intero: il file di livello occuperebbe %1 byte, e il gioco legge file di livello di al massimo %2 byte. Accorcia il nome.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>il disco è di sola lettura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>la tua quota disco è esaurita</translation>
    </message>
    <message>
        <source>the file is too large for the disk</source>
        <translation>il file è troppo grande per il disco</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>il nome è troppo lungo</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <source>a part of the folder&apos;s path is not a folder</source>
        <translation>una parte del percorso della cartella non è una cartella</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>non è stato possibile scrivere sul disco</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>non è stato possibile scrivere il file</translation>
    </message>
    <message>
        <source>that is not a folder</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads to no file</source>
        <translation>è un collegamento simbolico che non porta ad alcun file</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>una cartella ha quel nome</translation>
    </message>
    <message>
        <source>something that is not a file has that name</source>
        <translation>qualcosa che non è un file ha quel nome</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>Cannot save %1 in %2: %3.</source>
        <translation>Impossibile salvare %1 nella cartella %2: %3.</translation>
    </message>
    <message>
        <source>Save it in your own level sets folder, %1, instead?</source>
        <translation>Salvarlo invece nella tua cartella delle serie di livelli, %1?</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Teal, solid, with a diagonal</source>
        <translation>Verde acqua, solido, con una diagonale</translation>
    </message>
    <message>
        <source>Teal, solid</source>
        <translation>Verde acqua, solido</translation>
    </message>
    <message>
        <source>Load aborted</source>
        <translation>Caricamento interrotto</translation>
    </message>
    <message>
        <source>The picture %1 is named like a level file: the game would take it for a level. Give it another name.</source>
        <translation>L&apos;immagine %1 ha il nome di un file di livello: il gioco la prenderebbe per un livello. Dalle un altro nome.</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels: a background must be %3 x %4 or %3 x %5 pixels.</source>
        <translation>L&apos;immagine è di %1 x %2 pixel: uno sfondo deve essere di %3 x %4 o %3 x %5 pixel.</translation>
    </message>
    <message>
        <source>Choose the levels folder</source>
        <translation>Scegli la cartella dei livelli</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvare le modifiche a «%1»?</translation>
    </message>
</context>
<context>
    <name>vmesets</name>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Nome della serie:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autore:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descrizione:</translation>
    </message>
    <message>
        <source>New Level Set</source>
        <translation>Nuova serie di livelli</translation>
    </message>
    <message>
        <source>The set is made in your own level sets folder,
%1.</source>
        <translation>La serie viene creata nella tua cartella delle serie di livelli,
%1.</translation>
    </message>
    <message>
        <source>A level set needs a name: no set was made.</source>
        <translation>Una serie di livelli ha bisogno di un nome: nessuna serie è stata creata.</translation>
    </message>
    <message>
        <source>Made the level set &quot;%1&quot; in %2. Save a level to add it to the set.</source>
        <translation>Serie di livelli «%1» creata in %2. Salva un livello per aggiungerlo alla serie.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta &amp;su</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Rimuovi...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Levels of %1</source>
        <translation>Livelli di %1</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message numerus="yes">
        <source>%n levels or more</source>
        <translation>
            <numerusform>%n livello o più</numerusform>
            <numerusform>%n livelli o più</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n livello</numerusform>
            <numerusform>%n livelli</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No level yet: save a level here to add it to the set.</source>
        <translation>Ancora nessun livello: salva qui un livello per aggiungerlo alla serie.</translation>
    </message>
    <message>
        <source>Note: %1.</source>
        <translation>Nota: %1.</translation>
    </message>
    <message>
        <source>Remove %1 from the set? Its file is deleted, and the levels after it move up one place.</source>
        <translation>Rimuovere %1 dalla serie? Il suo file viene eliminato e i livelli successivi salgono di un posto.</translation>
    </message>
    <message>
        <source>Remove %1, &quot;%2&quot;, from the set? Its file is deleted, and the levels after it move up one place.</source>
        <translation>Rimuovere %1, «%2», dalla serie? Il suo file viene eliminato e i livelli successivi salgono di un posto.</translation>
    </message>
    <message>
        <source>It stays in the editor as a level not yet saved.</source>
        <translation>Resta nell&apos;editor come livello non ancora salvato.</translation>
    </message>
    <message>
        <source>There is no level set to list yet: make one with File &gt; New Level Set..., or open or save a level of a set.</source>
        <translation>Non c&apos;è ancora nessuna serie di livelli da elencare: creane una con File &gt; Nuova serie di livelli..., oppure apri o salva un livello di una serie.</translation>
    </message>
</context>
<context>
    <name>vmeundo</name>
    <message>
        <source>Stamp</source>
        <translation>Posa</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Cancellazione</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Pittura</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
</context>
<context>
    <name>vmhelp</name>
    <message>
        <source>1000 bonus points</source>
        <translation>1000 punti bonus</translation>
    </message>
    <message>
        <source>the level is finished at once</source>
        <translation>il livello è finito all&apos;istante</translation>
    </message>
    <message>
        <source>glue paddle: the ball sticks to the paddle until you launch it again</source>
        <translation>racchetta adesiva: la pallina resta attaccata alla racchetta finché non la lanci di nuovo</translation>
    </message>
    <message>
        <source>one more flip (at most 99)</source>
        <translation>un rinvio in più (al massimo 99)</translation>
    </message>
    <message>
        <source>a silver floor line along the bottom bounces the ball back up</source>
        <translation>una linea d&apos;argento sul fondo rimanda in alto la pallina</translation>
    </message>
    <message>
        <source>a small paddle</source>
        <translation>una racchetta piccola</translation>
    </message>
    <message>
        <source>a large paddle</source>
        <translation>una racchetta grande</translation>
    </message>
    <message>
        <source>Mouse
  Move over the field: the paddle follows.
  Left button: launch the ball.
  Right button: flip the ball (costs one flip).

Keys (Options &gt; Keys... changes them)
</source>
        <translation>Mouse
  Muovilo sul campo: la racchetta lo segue.
  Tasto sinistro: lancia la pallina.
  Tasto destro: rinvia la pallina (costa un rinvio).

Tasti (si cambiano in Opzioni &gt; Tasti...)
</translation>
    </message>
    <message>
        <source>  Ctrl+N: new game.   Ctrl+Q: exit.   F1: this help.

The game pauses by itself when its window loses the keyboard
or is minimised.

Capsules (caught with the paddle):</source>
        <translation>  Ctrl+N: nuova partita.   Ctrl+Q: esci.   F1: questo aiuto.

Il gioco va in pausa da solo quando la sua finestra perde la tastiera
o viene ridotta a icona.

Capsule (da prendere con la racchetta):</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>A brick-breaking game, with its level editor.

Licence: none. The game is not published under a licence;
all rights are reserved by the Velmora developers.</source>
        <translation>Un gioco in cui si rompono i mattoni, con il suo editor di livelli.

Licenza: nessuna. Il gioco non è pubblicato con una licenza;
tutti i diritti sono riservati agli sviluppatori di Velmora.</translation>
    </message>
    <message>
        <source>High scores are not kept: the system names no folder for the game&apos;s data.</source>
        <translation>I punteggi migliori non vengono conservati: il sistema non indica alcuna cartella per i dati del gioco.</translation>
    </message>
    <message>
        <source>High scores are kept in</source>
        <translation>I punteggi migliori sono conservati in</translation>
    </message>
</context>
<context>
    <name>vmkeep</name>
    <message>
        <source>The kept game %1 is damaged or cannot be read, and it could not be set aside (%2). It cannot be resumed.</source>
        <translation>La partita salvata %1 è danneggiata o non si può leggere, e non è stato possibile metterla da parte (%2). Non si può riprendere.</translation>
    </message>
    <message>
        <source>The kept game %1 was damaged or could not be read, so it cannot be resumed. It has been set aside as %2.</source>
        <translation>La partita salvata %1 era danneggiata o non si poteva leggere, quindi non si può riprendere. È stata messa da parte come %2.</translation>
    </message>
    <message>
        <source>There is no data folder to keep it in</source>
        <translation>Non c&apos;è una cartella dei dati in cui salvarla</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>End the practice game in progress? Your score of %1 will be lost.</source>
        <translation>Terminare la partita di allenamento in corso? Il tuo punteggio di %1 andrà perso.</translation>
    </message>
    <message>
        <source>End the game in progress? Your score of %1 will not be entered.</source>
        <translation>Terminare la partita in corso? Il tuo punteggio di %1 non verrà registrato.</translation>
    </message>
    <message>
        <source>Quit %1? The game in progress is kept: the next start offers to resume it at the start of level %2, with the score of %3, %4 and %5 you had when that level began. What you did in level %2 since then is lost.</source>
        <translation>Uscire da %1? La partita in corso viene salvata: al prossimo avvio potrai riprenderla dall&apos;inizio del livello %2, con il punteggio di %3, %4 e %5 che avevi quando quel livello è iniziato. Quello che hai fatto nel livello %2 da allora va perso.</translation>
    </message>
    <message numerus="yes">
        <source>%n lives</source>
        <translation>
            <numerusform>%n vita</numerusform>
            <numerusform>%n vite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flips</source>
        <translation>
            <numerusform>%n rinvio</numerusform>
            <numerusform>%n rinvii</numerusform>
        </translation>
    </message>
    <message>
        <source>The game in progress could not be kept: %1

Quit all the same? The game will be lost.</source>
        <translation>Non è stato possibile salvare la partita in corso: %1

Uscire comunque? La partita andrà persa.</translation>
    </message>
    <message>
        <source>There is no kept game to resume.</source>
        <translation>Non c&apos;è nessuna partita salvata da riprendere.</translation>
    </message>
    <message>
        <source>The kept game cannot be resumed: %1. The game stays kept until a new game starts.</source>
        <translation>La partita salvata non si può riprendere: %1. Resta salvata finché non inizia una nuova partita.</translation>
    </message>
    <message>
        <source>The kept game cannot be resumed: the level set &quot;%1&quot; has no level %2 any more. The game stays kept until a new game starts.</source>
        <translation>La partita salvata non si può riprendere: la serie di livelli «%1» non ha più il livello %2. Resta salvata finché non inizia una nuova partita.</translation>
    </message>
    <message>
        <source>Kept game: %1, level %2, score %3. Game &gt; Resume (Ctrl+R) plays on.</source>
        <translation>Partita salvata: %1, livello %2, punteggio %3. Partita &gt; Riprendi (Ctrl+R) la continua.</translation>
    </message>
</context>
<context>
    <name>vmkeys</name>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>move the paddle left (held)</source>
        <translation>sposta la racchetta a sinistra (tenuto premuto)</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>move the paddle right (held)</source>
        <translation>sposta la racchetta a destra (tenuto premuto)</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lancia</translation>
    </message>
    <message>
        <source>launch the ball</source>
        <translation>lancia la pallina</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Rinvio</translation>
    </message>
    <message>
        <source>flip the ball (costs one flip)</source>
        <translation>rinvia la pallina (costa un rinvio)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>pause and resume</source>
        <translation>metti in pausa e riprendi</translation>
    </message>
    <message>
        <source>%1 cannot be a game key: %2</source>
        <translation>%1 non può essere un tasto di gioco: %2</translation>
    </message>
    <message>
        <source>Alt opens the menus.</source>
        <translation>Alt apre i menu.</translation>
    </message>
    <message>
        <source>Ctrl combinations are the menus&apos; shortcuts.</source>
        <translation>le combinazioni con Ctrl sono le scorciatoie dei menu.</translation>
    </message>
    <message>
        <source>the desktop keeps Meta combinations.</source>
        <translation>il desktop si tiene le combinazioni con Meta.</translation>
    </message>
    <message>
        <source>it opens Help &gt; Controls.</source>
        <translation>apre Aiuto &gt; Comandi.</translation>
    </message>
    <message>
        <source>it is Game &gt; Pause.</source>
        <translation>è Partita &gt; Pausa.</translation>
    </message>
    <message>
        <source>it is Options &gt; Full Screen.</source>
        <translation>è Opzioni &gt; Schermo intero.</translation>
    </message>
    <message>
        <source>it leaves full screen and closes dialogs.</source>
        <translation>esce dallo schermo intero e chiude le finestre di dialogo.</translation>
    </message>
    <message>
        <source>The game cannot tell this key apart from others: choose another.</source>
        <translation>Il gioco non distingue questo tasto dagli altri: scegline un altro.</translation>
    </message>
    <message>
        <source>%1 is already a key for %2.</source>
        <translation>%1 è già un tasto per «%2».</translation>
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
        <translation>MOUSE, </translation>
    </message>
    <message>
        <source> : MOVE</source>
        <translation> : MUOVI</translation>
    </message>
    <message>
        <source>LEFT BUTTON OR </source>
        <translation>TASTO SINISTRO O </translation>
    </message>
    <message>
        <source> : LAUNCH</source>
        <translation> : LANCIA</translation>
    </message>
    <message>
        <source>RIGHT BUTTON, </source>
        <translation>TASTO DESTRO, </translation>
    </message>
    <message>
        <source> : FLIP</source>
        <translation> : RINVIO</translation>
    </message>
    <message>
        <source> : PAUSE</source>
        <translation> : PAUSA</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
</context>
<context>
    <name>vmlevels</name>
    <message>
        <source>Level %1 of %2</source>
        <translation>Livello %1 di %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>di %1</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads out of the levels folder, to %1</source>
        <translation>è un collegamento simbolico che porta fuori dalla cartella dei livelli, verso %1</translation>
    </message>
</context>
<context>
    <name>vmprogress</name>
    <message>
        <source>Flips: </source>
        <translation>Rinvii: </translation>
    </message>
    <message>
        <source>Cannot start a game: the first level, %1, cannot be read: the levels folder %2 cannot be opened (%3).</source>
        <translation>Impossibile iniziare una partita: il primo livello, %1, non può essere letto: la cartella dei livelli %2 non si apre (%3).</translation>
    </message>
    <message>
        <source>Cannot start a game: level %1, %2, cannot be read: the levels folder %3 cannot be opened (%4).</source>
        <translation>Impossibile iniziare una partita: il livello %1, %2, non può essere letto: la cartella dei livelli %3 non si apre (%4).</translation>
    </message>
    <message>
        <source>Cannot start a game: the first level, %1, was not found.</source>
        <translation>Impossibile iniziare una partita: il primo livello, %1, non è stato trovato.</translation>
    </message>
    <message>
        <source>Cannot start a game: level %1, %2, was not found.</source>
        <translation>Impossibile iniziare una partita: il livello %1, %2, non è stato trovato.</translation>
    </message>
    <message>
        <source>Congratulations! Last Level Completed!</source>
        <translation>Complimenti! Ultimo livello completato!</translation>
    </message>
    <message>
        <source>Level Completed!</source>
        <translation>Livello completato!</translation>
    </message>
</context>
<context>
    <name>vmscores</name>
    <message>
        <source>High Scores</source>
        <translation>Punteggi migliori</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>No games in the hall of fame yet.</source>
        <translation>Ancora nessuna partita nell&apos;albo d&apos;oro.</translation>
    </message>
    <message>
        <source>The high-score table %1 is damaged or cannot be read, and it could not be set aside (%2). It is left as it is, and no score is kept.</source>
        <translation>La tabella dei punteggi %1 è danneggiata o illeggibile, e non è stato possibile metterla da parte (%2). Resta com&apos;è, e nessun punteggio viene conservato.</translation>
    </message>
    <message>
        <source>The high-score table %1 was damaged or could not be read. It has been set aside as %2, and a new table is started.</source>
        <translation>La tabella dei punteggi %1 era danneggiata o illeggibile. È stata messa da parte come %2, e se ne inizia una nuova.</translation>
    </message>
    <message>
        <source>it began at level %1</source>
        <translation>è iniziata al livello %1</translation>
    </message>
    <message>
        <source>the &quot;.&quot; menu was used</source>
        <translation>è stato usato il menu «.»</translation>
    </message>
    <message>
        <source>the game was started for practice (--practice)</source>
        <translation>il gioco è stato avviato per allenarsi (--practice)</translation>
    </message>
    <message>
        <source>This was a practice game</source>
        <translation>Questa era una partita di allenamento</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Practice games are not entered in the hall of fame.</source>
        <translation>Le partite di allenamento non entrano nell&apos;albo d&apos;oro.</translation>
    </message>
    <message>
        <source>Your score of %1 enters the hall of fame.
Your name:</source>
        <translation>Il tuo punteggio di %1 entra nell&apos;albo d&apos;oro.
Il tuo nome:</translation>
    </message>
    <message>
        <source>It has not finished within %1 seconds.

Try again? If not, your score of %2 is not entered.</source>
        <translation>Non ha finito entro %1 secondi.

Riprovare? Altrimenti il tuo punteggio di %2 non viene registrato.</translation>
    </message>
    <message>
        <source>The high-score table could not be saved: %1 The table on disk is unchanged, and the game goes on.</source>
        <translation>Non è stato possibile salvare la tabella dei punteggi: %1 La tabella sul disco è invariata, e il gioco continua.</translation>
    </message>
    <message>
        <source>Your score of %1 no longer enters the hall of fame: better games were entered while you gave your name.</source>
        <translation>Il tuo punteggio di %1 non entra più nell&apos;albo d&apos;oro: sono state registrate partite migliori mentre scrivevi il tuo nome.</translation>
    </message>
    <message>
        <source>There is no data folder to keep it in</source>
        <translation>Non c&apos;è alcuna cartella dei dati in cui conservarla</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Damaged high-score table: %1</source>
        <translation>Tabella dei punteggi danneggiata: %1</translation>
    </message>
    <message>
        <source>it does not end a line</source>
        <translation>non termina con un fine riga</translation>
    </message>
    <message>
        <source>it does not begin with &quot;%1&quot;</source>
        <translation>non inizia con «%1»</translation>
    </message>
    <message>
        <source>the last name used is missing</source>
        <translation>manca l&apos;ultimo nome usato</translation>
    </message>
    <message>
        <source>more than ten entries</source>
        <translation>più di dieci voci</translation>
    </message>
    <message>
        <source>line 2 is no name</source>
        <translation>la riga 2 non è un nome</translation>
    </message>
    <message>
        <source>line %1 does not hold four fields</source>
        <translation>la riga %1 non ha quattro campi</translation>
    </message>
    <message>
        <source>line %1: the score or the level is no number above 0</source>
        <translation>riga %1: il punteggio o il livello non è un numero maggiore di 0</translation>
    </message>
    <message>
        <source>line %1: no date</source>
        <translation>riga %1: manca la data</translation>
    </message>
    <message>
        <source>line %1: no name</source>
        <translation>riga %1: manca il nome</translation>
    </message>
    <message>
        <source>line %1 is out of order</source>
        <translation>la riga %1 è fuori ordine</translation>
    </message>
</context>
<context>
    <name>vmsets</name>
    <message>
        <source>Level Sets</source>
        <translation>Serie di livelli</translation>
    </message>
    <message>
        <source>Choose the level set that New plays. Your own sets are kept in %1, one folder each.</source>
        <translation>Scegli la serie di livelli che «Nuova» fa giocare. Le tue serie sono conservate in %1, una cartella ciascuna.</translation>
    </message>
    <message>
        <source>your data folder</source>
        <translation>la tua cartella dei dati</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Cannot be played: %1</source>
        <translation>Non giocabile: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n or more levels</source>
        <translation>
            <numerusform>%n o più livelli</numerusform>
            <numerusform>%n o più livelli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n livello</numerusform>
            <numerusform>%n livelli</numerusform>
        </translation>
    </message>
    <message>
        <source>, your best: %1 points, level %2 reached</source>
        <translation>, il tuo record: %1 punti, livello %2 raggiunto</translation>
    </message>
    <message>
        <source>, not played yet</source>
        <translation>, non ancora giocata</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; cannot be played: %2</source>
        <translation>la serie di livelli «%1» non si può giocare: %2</translation>
    </message>
    <message>
        <source>the level set %1 is gone</source>
        <translation>la serie di livelli %1 non esiste più</translation>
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
        <translation>FINE PARTITA</translation>
    </message>
    <message>
        <source>BREAK  EVERY  BRICK</source>
        <translation>ROMPI  OGNI  MATTONE</translation>
    </message>
    <message>
        <source>Game &gt; New to play</source>
        <translation>Gioca: Partita &gt; Nuova</translation>
    </message>
</context>
</TS>
