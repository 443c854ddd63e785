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
        <translation>PARTITA FINITA</translation>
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
