<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Dialogs</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>Cannot remove the old lock %1 (%2)</source>
        <translation>Die alte Sperre %1 kann nicht entfernt werden (%2)</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>eine FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a symbolic link to %1</source>
        <translation>ein symbolischer Verweis auf %1</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Die Datei %1 kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>%1 is %2, not a lock, and it could not be set aside (%3): it must be removed</source>
        <translation>%1 ist %2 und keine Sperre und konnte nicht beiseitegelegt werden (%3): Es muss entfernt werden</translation>
    </message>
    <message>
        <source>%1 was %2, not a lock; it has been set aside as %3.</source>
        <translation>%1 war %2 und keine Sperre; es wurde als %3 beiseitegelegt.</translation>
    </message>
    <message>
        <source>%1 held no lock; it has been taken over.</source>
        <translation>%1 enthielt keine Sperre; sie wurde übernommen.</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>the lock %1 is held by program %2</source>
        <translation>die Sperre %1 wird von Programm %2 gehalten</translation>
    </message>
</context>
<context>
    <name>ImageIO</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Das Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>Das JPEG-Bild ist ungültig</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>The brick at column %1, row %2 can never be reached: solid bricks wall it in.</source>
        <translation>Der Stein in Spalte %1, Zeile %2 ist nie erreichbar: unzerstörbare Steine schließen ihn ein.</translation>
    </message>
</context>
<context>
    <name>LevelFile</name>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
</context>
<context>
    <name>LevelSets</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>es ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>es ist größer als %1 KiB</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>sie hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <source>%1 is not a text file</source>
        <translation>%1 ist keine Textdatei</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>level1.dat is not a level: it holds fewer than 3 lines</source>
        <translation>level1.dat ist kein Level: Die Datei hat weniger als 3 Zeilen</translation>
    </message>
    <message>
        <source>level1.dat is not a level: its speed (line 3) is not a whole number</source>
        <translation>level1.dat ist kein Level: Seine Geschwindigkeit (Zeile 3) ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>The sets in %1 cannot be listed: %2.</source>
        <translation>Die Sammlungen in %1 können nicht aufgelistet werden: %2.</translation>
    </message>
    <message>
        <source>Only the first %1 entries of %2 were looked at.</source>
        <translation>Nur die ersten %1 Einträge von %2 wurden angesehen.</translation>
    </message>
    <message>
        <source>it is a link to %1, outside %2, and is not followed there (play such a folder with --levels)</source>
        <translation>es ist ein Verweis auf %1 außerhalb von %2 und wird dorthin nicht verfolgt (einen solchen Ordner spielt man mit --levels)</translation>
    </message>
    <message>
        <source>Only the first %1 sets in %2 (by folder name) are listed.</source>
        <translation>Nur die ersten %1 Sammlungen in %2 (nach Ordnernamen) werden aufgeführt.</translation>
    </message>
    <message>
        <source>level%1.dat is missing, so level%2.dat and after are not played</source>
        <translation>level%1.dat fehlt, daher werden level%2.dat und die folgenden nicht gespielt</translation>
    </message>
    <message>
        <source>the game&apos;s own levels</source>
        <translation>die Level des Spiels</translation>
    </message>
    <message>
        <source>shipped with the game (%1)</source>
        <translation>mit dem Spiel geliefert (%1)</translation>
    </message>
    <message>
        <source>your sets (%1)</source>
        <translation>Ihre Sammlungen (%1)</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>der Ordner kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>level1.dat is not a file</source>
        <translation>level1.dat ist keine Datei</translation>
    </message>
    <message>
        <source>it has no level1.dat (its first level is level%1.dat)</source>
        <translation>es fehlt level1.dat (das erste Level ist level%1.dat)</translation>
    </message>
    <message>
        <source>it has no level1.dat</source>
        <translation>es fehlt level1.dat</translation>
    </message>
    <message>
        <source>%1 is in the way of %2</source>
        <translation>%1 steht %2 im Weg</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>%1 kann nicht in %2 umbenannt werden: %3</translation>
    </message>
    <message>
        <source>the removed level %1 cannot be deleted: %2</source>
        <translation>das entfernte Level %1 kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>the note of an interrupted renumbering, %1, cannot be read</source>
        <translation>die Notiz einer unterbrochenen Neunummerierung, %1, kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the note of an interrupted renumbering, %1, is damaged: its levels are kept under the names starting with %1-</source>
        <translation>die Notiz einer unterbrochenen Neunummerierung, %1, ist beschädigt: ihre Level liegen unter den Namen, die mit %1- beginnen</translation>
    </message>
    <message>
        <source>%1 cannot be deleted: %2</source>
        <translation>%1 kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Cannot renumber the levels in %1: %2</source>
        <translation>Die Level in %1 können nicht neu nummeriert werden: %2</translation>
    </message>
    <message>
        <source>the set has no level %1.</source>
        <translation>die Sammlung hat kein Level %1.</translation>
    </message>
    <message>
        <source>%1 is in the way.</source>
        <translation>%1 steht im Weg.</translation>
    </message>
    <message>
        <source>the note %1 cannot be written.</source>
        <translation>die Notiz %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1; %2, and the set will be put back when it is next opened.</source>
        <translation>%1; %2, und die Sammlung wird beim nächsten Öffnen wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1; nothing was changed.</source>
        <translation>%1; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 cannot be renamed: %2</source>
        <translation>%1 kann nicht umbenannt werden: %2</translation>
    </message>
    <message>
        <source>the note %1 cannot be written</source>
        <translation>die Notiz %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1; the renumbering will be finished when the set is next opened.</source>
        <translation>%1; die Neunummerierung wird beim nächsten Öffnen der Sammlung abgeschlossen.</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1.</source>
        <translation>der Ordner kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Cannot create folder for your level sets: no home folder.</source>
        <translation>Der Ordner für Ihre Level-Sammlungen kann nicht angelegt werden: es gibt keinen persönlichen Ordner.</translation>
    </message>
    <message>
        <source>Cannot create folder %1: %2.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>the name is taken</source>
        <translation>der Name ist vergeben</translation>
    </message>
    <message numerus="yes">
        <source>Cannot move level %1 to place %2: the set in %3 has %n levels.</source>
        <translation>
            <numerusform>Das Level %1 kann nicht an Platz %2 verschoben werden: die Sammlung in %3 hat %n Level.</numerusform>
            <numerusform>Das Level %1 kann nicht an Platz %2 verschoben werden: die Sammlung in %3 hat %n Level.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cannot remove level %1: the set in %2 has %n levels.</source>
        <translation>
            <numerusform>Das Level %1 kann nicht entfernt werden: die Sammlung in %2 hat %n Level.</numerusform>
            <numerusform>Das Level %1 kann nicht entfernt werden: die Sammlung in %2 hat %n Level.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionDialogs</name>
    <message>
        <source>&amp;Effects:</source>
        <translation>&amp;Effekte:</translation>
    </message>
    <message>
        <source>&amp;Music:</source>
        <translation>&amp;Musik:</translation>
    </message>
    <message>
        <source>Click a key, then press the key to put in its place.</source>
        <translation>Klicken Sie auf eine Taste und drücken Sie dann die Taste, die an ihre Stelle treten soll.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Taste drücken …</translation>
    </message>
    <message>
        <source>Press the new key for %1, or Esc to keep the one it has.</source>
        <translation>Drücken Sie die neue Taste für „%1“ oder Esc, um die bisherige zu behalten.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>cannot be made: the system names no folder for it</source>
        <translation>kann nicht angelegt werden: Das System nennt keinen Ordner dafür</translation>
    </message>
    <message>
        <source>cannot be written: its folder cannot be made</source>
        <translation>kann nicht geschrieben werden: Der Ordner dafür kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>is being changed by another program (program %1), which did not finish within %2 seconds</source>
        <translation>wird gerade von einem anderen Programm (Programm %1) geändert, das nicht innerhalb von %2 Sekunden fertig wurde</translation>
    </message>
    <message>
        <source>is being changed by another program, which did not finish within %1 seconds</source>
        <translation>wird gerade von einem anderen Programm geändert, das nicht innerhalb von %1 Sekunden fertig wurde</translation>
    </message>
    <message>
        <source>cannot be read, or holds more than %1 KiB, more than settings ever take; it is left as it is</source>
        <translation>kann nicht gelesen werden oder enthält mehr als %1 KiB, mehr als Einstellungen je brauchen; sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The change holds for this game, but it cannot be kept: the settings file %1 %2.</source>
        <translation>Die Änderung gilt für dieses Spiel, kann aber nicht gespeichert werden: Die Einstellungsdatei %1 %2.</translation>
    </message>
    <message>
        <source>is %1</source>
        <translation>ist %1</translation>
    </message>
    <message>
        <source>is %1, which leads to no file (a new file is not made where it points)</source>
        <translation>ist %1, das zu keiner Datei führt (wohin es zeigt, wird keine neue Datei angelegt)</translation>
    </message>
    <message>
        <source>is %1, which leads to %2</source>
        <translation>ist %1; das Ziel ist %2</translation>
    </message>
    <message>
        <source>Cannot create a private folder for the settings</source>
        <translation>Für die Einstellungen kann kein privater Ordner angelegt werden</translation>
    </message>
    <message>
        <source>Cannot create a private copy of the settings</source>
        <translation>Es kann keine private Kopie der Einstellungen angelegt werden</translation>
    </message>
    <message>
        <source>Cannot read the private copy of the settings</source>
        <translation>Die private Kopie der Einstellungen kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>SysUtils</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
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
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>it is larger than %1, the most such a file may hold</source>
        <translation>sie ist größer als %1, das Höchste, was eine solche Datei enthalten darf</translation>
    </message>
    <message>
        <source>it is larger than %1, the most a level file may hold</source>
        <translation>sie ist größer als %1, das Höchste, was eine Level-Datei enthalten darf</translation>
    </message>
    <message>
        <source>it is larger than %1, the most a picture may hold</source>
        <translation>sie ist größer als %1, das Höchste, was ein Bild enthalten darf</translation>
    </message>
    <message>
        <source>it is larger than %1, the most a sound may hold</source>
        <translation>sie ist größer als %1, das Höchste, was ein Klang enthalten darf</translation>
    </message>
</context>
<context>
    <name>vmEdit1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>New Level Se&amp;t...</source>
        <translation>Neue &amp;Level-Sammlung...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Mirror Left to Right</source>
        <translation>Links nach rechts &amp;spiegeln</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Grid Lines</source>
        <translation>&amp;Gitterlinien</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>Levels of This &amp;Set...</source>
        <translation>Level dieser &amp;Sammlung...</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>&amp;Play This Level</source>
        <translation>Dieses Level &amp;spielen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Set Levels Folder..</source>
        <translation>&amp;Level-Ordner festlegen...</translation>
    </message>
    <message>
        <source>Level Name:</source>
        <translation>Level-Name:</translation>
    </message>
    <message>
        <source>Background Image:</source>
        <translation>Hintergrundbild:</translation>
    </message>
    <message>
        <source>Use Default Background</source>
        <translation>Standardhintergrund</translation>
    </message>
    <message>
        <source>Custom Background</source>
        <translation>Eigener Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Select..</source>
        <translation>&amp;Wählen...</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>Level Speed:</source>
        <translation>Level-Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Use default speed</source>
        <translation>Standardgeschwindigkeit</translation>
    </message>
    <message>
        <source>Custom Speed</source>
        <translation>Eigene Geschwindigkeit</translation>
    </message>
    <message>
        <source>Please choose a brick:</source>
        <translation>Bitte wählen Sie einen Stein:</translation>
    </message>
    <message>
        <source>Note: Saving the level puts a copy of<byte value="xd"/> this image beside it, for the game.</source>
        <translation>Hinweis: Beim Speichern kommt eine Kopie<byte value="xd"/> des Bildes für das Spiel neben das Level.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>vmLevEdit</name>
    <message>
        <source>Untitled Level</source>
        <translation>Unbenanntes Level</translation>
    </message>
    <message>
        <source>Velmora Level Editor</source>
        <translation>Velmora-Level-Editor</translation>
    </message>
    <message>
        <source>The level editor of Velmora: paints levels and makes level sets for the game.</source>
        <translation>Der Level-Editor von Velmora: malt Level und legt Level-Sammlungen für das Spiel an.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
</context>
<context>
    <name>vmSound</name>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>ERROR: Unable to allocate sound channels - sound disabled</source>
        <translation>FEHLER: Es können keine Tonkanäle belegt werden – Ton ausgeschaltet</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>There is no sound device: nothing can be heard now, but the volumes chosen are kept for the next run.</source>
        <translation>Es gibt kein Tongerät: Jetzt ist nichts zu hören, aber die gewählten Lautstärken werden für den nächsten Start aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>vm_frm1</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>Spiel &amp;abbrechen</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>High &amp;Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Level Sets...</source>
        <translation>&amp;Level-Sammlungen...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Lautstärke...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Tasten...</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>Zoom &amp;%1x</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Syste&amp;m language</source>
        <translation>Syste&amp;msprache</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Nächstes Level</translation>
    </message>
    <message>
        <source>Collect A</source>
        <translation>A einsammeln</translation>
    </message>
    <message>
        <source>Sm Paddle</source>
        <translation>Kleiner Schläger</translation>
    </message>
    <message>
        <source>Norm Paddle</source>
        <translation>Normaler Schläger</translation>
    </message>
    <message>
        <source>Large Paddle</source>
        <translation>Großer Schläger</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Steuerung</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Über %1</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Lives:</source>
        <translation>Leben:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language from its next start.</source>
        <translation>Ab dem nächsten Start spricht das Spiel die Sprache des Desktops.</translation>
    </message>
    <message>
        <source>The game speaks English from its next start.</source>
        <translation>Ab dem nächsten Start spricht das Spiel Deutsch.</translation>
    </message>
</context>
<context>
    <name>vmcmdline</name>
    <message>
        <source>it does not exist</source>
        <translation>es existiert nicht</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>es kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>it is not a whole number from 1 up</source>
        <translation>es ist keine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>it is larger than any level the game can count to</source>
        <translation>es ist größer als jedes Level, bis zu dem das Spiel zählen kann</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>The level &apos;%1&apos; given with --level cannot be used: %2. New starts at level 1.</source>
        <translation>Das mit --level angegebene Level „%1“ kann nicht verwendet werden: %2. „Neu“ beginnt bei Level 1.</translation>
    </message>
    <message>
        <source>The levels folder %1 cannot be used: %2.</source>
        <translation>Der Level-Ordner %1 kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>The level file %1 (--level %2) cannot be used: %3.</source>
        <translation>Die Level-Datei %1 (--level %2) kann nicht verwendet werden: %3.</translation>
    </message>
    <message>
        <source>Velmora, a brick-breaking game.</source>
        <translation>Velmora, ein Spiel, in dem Steine zerschlagen werden.</translation>
    </message>
    <message>
        <source>Plays the levels of &lt;folder&gt; instead of the game&apos;s own.</source>
        <translation>Spielt die Level aus &lt;Ordner&gt; statt der eigenen des Spiels.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Starts every new game at level &lt;number&gt; of the folder instead of level 1. A game begun after level 1 is practice: it does not enter the hall of fame.</source>
        <translation>Beginnt jedes neue Spiel bei Level &lt;Nummer&gt; des Ordners statt bei Level 1. Ein Spiel, das nach Level 1 beginnt, ist ein Übungsspiel: Es kommt nicht in die Ruhmeshalle.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Starts a new game at once.</source>
        <translation>Beginnt sofort ein neues Spiel.</translation>
    </message>
    <message>
        <source>Makes every game of the run a practice game: none enters a hall of fame. The level editor&apos;s test plays are such games.</source>
        <translation>Macht jedes Spiel dieses Laufs zum Übungsspiel: Keines kommt in eine Ruhmeshalle. Die Probespiele des Level-Editors sind solche Spiele.</translation>
    </message>
</context>
<context>
    <name>vmecheck</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... und %n weiterer.</numerusform>
            <numerusform>... und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>No brick is walled in: every brick can be reached.</source>
        <translation>Kein Stein ist eingemauert: Jeder Stein kann erreicht werden.</translation>
    </message>
    <message>
        <source>Save the level anyway?</source>
        <translation>Das Level trotzdem speichern?</translation>
    </message>
    <message>
        <source>Play the level anyway?</source>
        <translation>Das Level trotzdem spielen?</translation>
    </message>
</context>
<context>
    <name>vmeplay</name>
    <message>
        <source>The game is still running the level: close it to play the level again.</source>
        <translation>Das Spiel läuft noch mit dem Level: Schließen Sie es, um das Level erneut zu spielen.</translation>
    </message>
    <message>
        <source>The level has no brick that can be broken, so the game would end as soon as it starts. Place a coloured brick first.</source>
        <translation>Das Level hat keinen Stein, der zerschlagen werden kann, also wäre das Spiel zu Ende, sobald es beginnt. Setzen Sie zuerst einen farbigen Stein.</translation>
    </message>
    <message>
        <source>The game was not found beside the editor: %1</source>
        <translation>Das Spiel wurde nicht neben dem Editor gefunden: %1</translation>
    </message>
    <message>
        <source>No folder could be made for the level: %1</source>
        <translation>Für das Level konnte kein Ordner angelegt werden: %1</translation>
    </message>
    <message>
        <source>The level could not be written to %1</source>
        <translation>Das Level konnte nicht in %1 geschrieben werden</translation>
    </message>
    <message>
        <source>The game could not be started: %1</source>
        <translation>Das Spiel konnte nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>vmeprocs</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG-Fehler Nr. %1</translation>
    </message>
    <message>
        <source>the current folder</source>
        <translation>dem aktuellen Ordner</translation>
    </message>
    <message>
        <source>Picture %1 already beside the level.</source>
        <translation>Bild %1 liegt schon neben dem Level.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: the game cannot take that name for a picture.</source>
        <translation>Bild %1 nicht kopiert: Das Spiel kann diesen Namen nicht für ein Bild nehmen.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: the editor found no such picture to copy.</source>
        <translation>Bild %1 nicht kopiert: Der Editor hat kein solches Bild zum Kopieren gefunden.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: %2.</source>
        <translation>Bild %1 nicht kopiert: %2.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: %1 beside the level is a symbolic link to %2, which leads to no file; no file is made where it points.</source>
        <translation>Bild %1 nicht kopiert: %1 neben dem Level ist ein symbolischer Link auf %2, der zu keiner Datei führt; dort, wohin er zeigt, wird keine Datei angelegt.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: something that is no picture has that name beside the level.</source>
        <translation>Bild %1 nicht kopiert: Neben dem Level trägt etwas diesen Namen, das kein Bild ist.</translation>
    </message>
    <message>
        <source>The level&apos;s folder already holds a different %1.
Replace it with the picture you chose?</source>
        <translation>Im Ordner des Levels liegt schon eine andere Datei %1.
Soll sie durch das gewählte Bild ersetzt werden?</translation>
    </message>
    <message>
        <source>The level&apos;s folder holds %1, a symbolic link to a different picture, %2.
Replace %2 with the picture you chose? The link stays as it is.</source>
        <translation>Im Ordner des Levels liegt %1, ein symbolischer Link auf ein anderes Bild, %2.
Soll %2 durch das gewählte Bild ersetzt werden? Der Link bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: the different one beside the level was kept.</source>
        <translation>Bild %1 nicht kopiert: Die andere Datei neben dem Level wurde behalten.</translation>
    </message>
    <message>
        <source>Picture %1 copied beside the level.</source>
        <translation>Bild %1 neben das Level kopiert.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <source>Choose a Background Image</source>
        <translation>Hintergrundbild wählen</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Level Files</source>
        <translation>Level-Dateien</translation>
    </message>
    <message>
        <source>Save Level As</source>
        <translation>Level speichern unter</translation>
    </message>
    <message>
        <source>Open Level</source>
        <translation>Level öffnen</translation>
    </message>
    <message>
        <source>The level&apos;s name is too long to be kept whole: the level file would hold %1 bytes, and the game reads level files of at most %2 bytes. Shorten the name.</source>
        <translation>Der Name des Levels ist zu lang, um ganz erhalten zu bleiben: Die Level-Datei wäre %1 Bytes groß, und das Spiel liest Level-Dateien von höchstens %2 Bytes. Kürzen Sie den Namen.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>Ihr Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the file is too large for the disk</source>
        <translation>die Datei ist zu groß für den Datenträger</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>a part of the folder&apos;s path is not a folder</source>
        <translation>ein Teil des Ordnerpfads ist kein Ordner</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>auf den Datenträger konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>that is not a folder</source>
        <translation>das ist kein Ordner</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads to no file</source>
        <translation>es ist ein symbolischer Link, der zu keiner Datei führt</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>ein Ordner trägt diesen Namen</translation>
    </message>
    <message>
        <source>something that is not a file has that name</source>
        <translation>etwas, das keine Datei ist, trägt diesen Namen</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Cannot save %1 in %2: %3.</source>
        <translation>%1 kann nicht in %2 gespeichert werden: %3.</translation>
    </message>
    <message>
        <source>Save it in your own level sets folder, %1, instead?</source>
        <translation>Stattdessen in Ihrem eigenen Ordner für Level-Sammlungen, %1, speichern?</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Teal, solid, with a diagonal</source>
        <translation>Blaugrün, massiv, mit Diagonale</translation>
    </message>
    <message>
        <source>Teal, solid</source>
        <translation>Blaugrün, massiv</translation>
    </message>
    <message>
        <source>Load aborted</source>
        <translation>Laden abgebrochen</translation>
    </message>
    <message>
        <source>The picture %1 is named like a level file: the game would take it for a level. Give it another name.</source>
        <translation>Das Bild %1 ist wie eine Level-Datei benannt: Das Spiel würde es für ein Level halten. Geben Sie ihm einen anderen Namen.</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels: a background must be %3 x %4 or %3 x %5 pixels.</source>
        <translation>Das Bild ist %1 x %2 Pixel groß: Ein Hintergrund muss %3 x %4 oder %3 x %5 Pixel groß sein.</translation>
    </message>
    <message>
        <source>Choose the levels folder</source>
        <translation>Level-Ordner wählen</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an „%1“ speichern?</translation>
    </message>
</context>
<context>
    <name>vmesets</name>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Name der Sammlung:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>New Level Set</source>
        <translation>Neue Level-Sammlung</translation>
    </message>
    <message>
        <source>The set is made in your own level sets folder,
%1.</source>
        <translation>Die Sammlung wird in Ihrem eigenen Ordner für Level-Sammlungen angelegt,
%1.</translation>
    </message>
    <message>
        <source>A level set needs a name: no set was made.</source>
        <translation>Eine Level-Sammlung braucht einen Namen: Es wurde keine Sammlung angelegt.</translation>
    </message>
    <message>
        <source>Made the level set &quot;%1&quot; in %2. Save a level to add it to the set.</source>
        <translation>Level-Sammlung „%1“ in %2 angelegt. Speichern Sie ein Level, um es der Sammlung hinzuzufügen.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Entfernen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Levels of %1</source>
        <translation>Level von %1</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%n levels or more</source>
        <translation>
            <numerusform>%n Level oder mehr</numerusform>
            <numerusform>%n Level oder mehr</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n Level</numerusform>
            <numerusform>%n Level</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No level yet: save a level here to add it to the set.</source>
        <translation>Noch kein Level: Speichern Sie hier ein Level, um es der Sammlung hinzuzufügen.</translation>
    </message>
    <message>
        <source>Note: %1.</source>
        <translation>Hinweis: %1.</translation>
    </message>
    <message>
        <source>Remove %1 from the set? Its file is deleted, and the levels after it move up one place.</source>
        <translation>%1 aus der Sammlung entfernen? Die Datei wird gelöscht, und die Level danach rücken um einen Platz auf.</translation>
    </message>
    <message>
        <source>Remove %1, &quot;%2&quot;, from the set? Its file is deleted, and the levels after it move up one place.</source>
        <translation>%1, „%2“, aus der Sammlung entfernen? Die Datei wird gelöscht, und die Level danach rücken um einen Platz auf.</translation>
    </message>
    <message>
        <source>It stays in the editor as a level not yet saved.</source>
        <translation>Es bleibt im Editor als noch nicht gespeichertes Level.</translation>
    </message>
    <message>
        <source>There is no level set to list yet: make one with File &gt; New Level Set..., or open or save a level of a set.</source>
        <translation>Es gibt noch keine Level-Sammlung zum Anzeigen: Legen Sie mit Datei &gt; Neue Level-Sammlung... eine an, oder öffnen oder speichern Sie ein Level einer Sammlung.</translation>
    </message>
</context>
<context>
    <name>vmeundo</name>
    <message>
        <source>Stamp</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Radieren</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
</context>
<context>
    <name>vmhelp</name>
    <message>
        <source>1000 bonus points</source>
        <translation>1000 Bonuspunkte</translation>
    </message>
    <message>
        <source>the level is finished at once</source>
        <translation>das Level ist sofort geschafft</translation>
    </message>
    <message>
        <source>glue paddle: the ball sticks to the paddle until you launch it again</source>
        <translation>Klebeschläger: Der Ball bleibt am Schläger haften, bis Sie ihn wieder abschießen</translation>
    </message>
    <message>
        <source>one more flip (at most 99)</source>
        <translation>eine Wende mehr (höchstens 99)</translation>
    </message>
    <message>
        <source>a silver floor line along the bottom bounces the ball back up</source>
        <translation>eine silberne Bodenlinie am unteren Rand wirft den Ball wieder nach oben</translation>
    </message>
    <message>
        <source>a small paddle</source>
        <translation>ein kleiner Schläger</translation>
    </message>
    <message>
        <source>a large paddle</source>
        <translation>ein großer Schläger</translation>
    </message>
    <message>
        <source>Mouse
  Move over the field: the paddle follows.
  Left button: launch the ball.
  Right button: flip the ball (costs one flip).

Keys (Options &gt; Keys... changes them)
</source>
        <translation>Maus
  Über das Spielfeld bewegen: Der Schläger folgt.
  Linke Taste: den Ball abschießen.
  Rechte Taste: den Ball wenden (kostet eine Wende).

Tasten (unter Optionen &gt; Tasten... zu ändern)
</translation>
    </message>
    <message>
        <source>  Ctrl+N: new game.   Ctrl+Q: exit.   F1: this help.

The game pauses by itself when its window loses the keyboard
or is minimised.

Capsules (caught with the paddle):</source>
        <translation>  Strg+N: neues Spiel.   Strg+Q: beenden.   F1: diese Hilfe.

Das Spiel hält von selbst an, wenn sein Fenster die Tastatur
verliert oder minimiert wird.

Kapseln (mit dem Schläger gefangen):</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>A brick-breaking game, with its level editor.

Licence: none. The game is not published under a licence;
all rights are reserved by the Velmora developers.</source>
        <translation>Ein Spiel, in dem Steine zerschlagen werden, mit seinem Level-Editor.

Lizenz: keine. Das Spiel wird nicht unter einer Lizenz veröffentlicht;
alle Rechte liegen bei den Velmora-Entwicklern.</translation>
    </message>
    <message>
        <source>High scores are not kept: the system names no folder for the game&apos;s data.</source>
        <translation>Die Bestenliste wird nicht gespeichert: Das System nennt keinen Ordner für die Daten des Spiels.</translation>
    </message>
    <message>
        <source>High scores are kept in</source>
        <translation>Die Bestenliste wird gespeichert in</translation>
    </message>
</context>
<context>
    <name>vmkeep</name>
    <message>
        <source>The kept game %1 is damaged or cannot be read, and it could not be set aside (%2). It cannot be resumed.</source>
        <translation>Das gespeicherte Spiel %1 ist beschädigt oder nicht lesbar und konnte nicht beiseitegelegt werden (%2). Es kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>The kept game %1 was damaged or could not be read, so it cannot be resumed. It has been set aside as %2.</source>
        <translation>Das gespeicherte Spiel %1 war beschädigt oder nicht lesbar und kann daher nicht fortgesetzt werden. Es wurde als %2 beiseitegelegt.</translation>
    </message>
    <message>
        <source>There is no data folder to keep it in</source>
        <translation>Es gibt keinen Datenordner, in dem es gespeichert werden könnte</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>End the practice game in progress? Your score of %1 will be lost.</source>
        <translation>Das laufende Übungsspiel beenden? Ihr Ergebnis von %1 geht verloren.</translation>
    </message>
    <message>
        <source>End the game in progress? Your score of %1 will not be entered.</source>
        <translation>Das laufende Spiel beenden? Ihr Ergebnis von %1 wird nicht eingetragen.</translation>
    </message>
    <message>
        <source>Quit %1? The game in progress is kept: the next start offers to resume it at the start of level %2, with the score of %3, %4 and %5 you had when that level began. What you did in level %2 since then is lost.</source>
        <translation>%1 beenden? Das laufende Spiel wird gespeichert: Beim nächsten Start können Sie es am Anfang von Level %2 fortsetzen, mit dem Ergebnis von %3, %4 und %5, die Sie zu Beginn dieses Levels hatten. Was Sie seitdem in Level %2 getan haben, geht verloren.</translation>
    </message>
    <message numerus="yes">
        <source>%n lives</source>
        <translation>
            <numerusform>%n Leben</numerusform>
            <numerusform>%n Leben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flips</source>
        <translation>
            <numerusform>%n Wende</numerusform>
            <numerusform>%n Wenden</numerusform>
        </translation>
    </message>
    <message>
        <source>The game in progress could not be kept: %1

Quit all the same? The game will be lost.</source>
        <translation>Das laufende Spiel konnte nicht gespeichert werden: %1

Trotzdem beenden? Das Spiel geht verloren.</translation>
    </message>
    <message>
        <source>There is no kept game to resume.</source>
        <translation>Es gibt kein gespeichertes Spiel zum Fortsetzen.</translation>
    </message>
    <message>
        <source>The kept game cannot be resumed: %1. The game stays kept until a new game starts.</source>
        <translation>Das gespeicherte Spiel kann nicht fortgesetzt werden: %1. Es bleibt gespeichert, bis ein neues Spiel beginnt.</translation>
    </message>
    <message>
        <source>The kept game cannot be resumed: the level set &quot;%1&quot; has no level %2 any more. The game stays kept until a new game starts.</source>
        <translation>Das gespeicherte Spiel kann nicht fortgesetzt werden: Die Level-Sammlung „%1“ hat kein Level %2 mehr. Es bleibt gespeichert, bis ein neues Spiel beginnt.</translation>
    </message>
    <message>
        <source>Kept game: %1, level %2, score %3. Game &gt; Resume (Ctrl+R) plays on.</source>
        <translation>Gespeichertes Spiel: %1, Level %2, Ergebnis %3. Spiel &gt; Fortsetzen (Strg+R) spielt weiter.</translation>
    </message>
</context>
<context>
    <name>vmkeys</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>move the paddle left (held)</source>
        <translation>den Schläger nach links bewegen (gedrückt halten)</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>move the paddle right (held)</source>
        <translation>den Schläger nach rechts bewegen (gedrückt halten)</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Abschießen</translation>
    </message>
    <message>
        <source>launch the ball</source>
        <translation>den Ball abschießen</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Wenden</translation>
    </message>
    <message>
        <source>flip the ball (costs one flip)</source>
        <translation>den Ball wenden (kostet eine Wende)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>pause and resume</source>
        <translation>anhalten und fortsetzen</translation>
    </message>
    <message>
        <source>%1 cannot be a game key: %2</source>
        <translation>%1 kann keine Spieltaste sein: %2</translation>
    </message>
    <message>
        <source>Alt opens the menus.</source>
        <translation>Alt öffnet die Menüs.</translation>
    </message>
    <message>
        <source>Ctrl combinations are the menus&apos; shortcuts.</source>
        <translation>Strg-Kombinationen sind die Tastenkürzel der Menüs.</translation>
    </message>
    <message>
        <source>the desktop keeps Meta combinations.</source>
        <translation>der Desktop behält Meta-Kombinationen für sich.</translation>
    </message>
    <message>
        <source>it opens Help &gt; Controls.</source>
        <translation>sie öffnet Hilfe &gt; Steuerung.</translation>
    </message>
    <message>
        <source>it is Game &gt; Pause.</source>
        <translation>sie ist Spiel &gt; Pause.</translation>
    </message>
    <message>
        <source>it is Options &gt; Full Screen.</source>
        <translation>sie ist Optionen &gt; Vollbild.</translation>
    </message>
    <message>
        <source>it leaves full screen and closes dialogs.</source>
        <translation>sie verlässt das Vollbild und schließt Dialoge.</translation>
    </message>
    <message>
        <source>The game cannot tell this key apart from others: choose another.</source>
        <translation>Das Spiel kann diese Taste nicht von anderen unterscheiden: Wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>%1 is already a key for %2.</source>
        <translation>%1 ist schon eine Taste für „%2“.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source> OR </source>
        <translation> ODER </translation>
    </message>
    <message>
        <source>MOUSE, </source>
        <translation>MAUS, </translation>
    </message>
    <message>
        <source> : MOVE</source>
        <translation> : BEWEGEN</translation>
    </message>
    <message>
        <source>LEFT BUTTON OR </source>
        <translation>LINKE TASTE ODER </translation>
    </message>
    <message>
        <source> : LAUNCH</source>
        <translation> : ABSCHUSS</translation>
    </message>
    <message>
        <source>RIGHT BUTTON, </source>
        <translation>RECHTE TASTE, </translation>
    </message>
    <message>
        <source> : FLIP</source>
        <translation> : WENDE</translation>
    </message>
    <message>
        <source> : PAUSE</source>
        <translation> : PAUSE</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>vmlevels</name>
    <message>
        <source>Level %1 of %2</source>
        <translation>Level %1 von %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads out of the levels folder, to %1</source>
        <translation>es ist ein symbolischer Verweis, der aus dem Level-Ordner hinaus nach %1 führt</translation>
    </message>
</context>
<context>
    <name>vmprogress</name>
    <message>
        <source>Flips: </source>
        <translation>Wende: </translation>
    </message>
    <message>
        <source>Cannot start a game: the first level, %1, cannot be read: the levels folder %2 cannot be opened (%3).</source>
        <translation>Kein Spiel möglich: Das erste Level, %1, kann nicht gelesen werden: Der Level-Ordner %2 lässt sich nicht öffnen (%3).</translation>
    </message>
    <message>
        <source>Cannot start a game: level %1, %2, cannot be read: the levels folder %3 cannot be opened (%4).</source>
        <translation>Kein Spiel möglich: Level %1, %2, kann nicht gelesen werden: Der Level-Ordner %3 lässt sich nicht öffnen (%4).</translation>
    </message>
    <message>
        <source>Cannot start a game: the first level, %1, was not found.</source>
        <translation>Kein Spiel möglich: Das erste Level, %1, wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Cannot start a game: level %1, %2, was not found.</source>
        <translation>Kein Spiel möglich: Level %1, %2, wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Congratulations! Last Level Completed!</source>
        <translation>Herzlichen Glückwunsch! Letztes Level geschafft!</translation>
    </message>
    <message>
        <source>Level Completed!</source>
        <translation>Level geschafft!</translation>
    </message>
</context>
<context>
    <name>vmscores</name>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>No games in the hall of fame yet.</source>
        <translation>Noch keine Spiele in der Ruhmeshalle.</translation>
    </message>
    <message>
        <source>The high-score table %1 is damaged or cannot be read, and it could not be set aside (%2). It is left as it is, and no score is kept.</source>
        <translation>Die Bestenliste %1 ist beschädigt oder nicht lesbar und konnte nicht beiseitegelegt werden (%2). Sie bleibt, wie sie ist, und es wird kein Ergebnis gespeichert.</translation>
    </message>
    <message>
        <source>The high-score table %1 was damaged or could not be read. It has been set aside as %2, and a new table is started.</source>
        <translation>Die Bestenliste %1 war beschädigt oder nicht lesbar. Sie wurde als %2 beiseitegelegt, und eine neue Liste wird begonnen.</translation>
    </message>
    <message>
        <source>it began at level %1</source>
        <translation>es begann bei Level %1</translation>
    </message>
    <message>
        <source>the &quot;.&quot; menu was used</source>
        <translation>das Menü „.“ wurde benutzt</translation>
    </message>
    <message>
        <source>the game was started for practice (--practice)</source>
        <translation>das Spiel wurde zum Üben gestartet (--practice)</translation>
    </message>
    <message>
        <source>This was a practice game</source>
        <translation>Das war ein Übungsspiel</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Practice games are not entered in the hall of fame.</source>
        <translation>Übungsspiele kommen nicht in die Ruhmeshalle.</translation>
    </message>
    <message>
        <source>Your score of %1 enters the hall of fame.
Your name:</source>
        <translation>Ihr Ergebnis von %1 Punkten kommt in die Ruhmeshalle.
Ihr Name:</translation>
    </message>
    <message>
        <source>It has not finished within %1 seconds.

Try again? If not, your score of %2 is not entered.</source>
        <translation>Es ist nach %1 Sekunden noch nicht fertig.

Noch einmal versuchen? Sonst wird Ihr Ergebnis von %2 Punkten nicht eingetragen.</translation>
    </message>
    <message>
        <source>The high-score table could not be saved: %1 The table on disk is unchanged, and the game goes on.</source>
        <translation>Die Bestenliste konnte nicht gespeichert werden: %1 Die Liste auf der Festplatte ist unverändert, und das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>Your score of %1 no longer enters the hall of fame: better games were entered while you gave your name.</source>
        <translation>Ihr Ergebnis von %1 Punkten kommt nicht mehr in die Ruhmeshalle: Während Sie Ihren Namen eingaben, wurden bessere Spiele eingetragen.</translation>
    </message>
    <message>
        <source>There is no data folder to keep it in</source>
        <translation>Es gibt keinen Datenordner, in dem sie gespeichert werden könnte</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Damaged high-score table: %1</source>
        <translation>Beschädigte Bestenliste: %1</translation>
    </message>
    <message>
        <source>it does not end a line</source>
        <translation>sie endet nicht mit einem Zeilenende</translation>
    </message>
    <message>
        <source>it does not begin with &quot;%1&quot;</source>
        <translation>sie beginnt nicht mit „%1“</translation>
    </message>
    <message>
        <source>the last name used is missing</source>
        <translation>der zuletzt verwendete Name fehlt</translation>
    </message>
    <message>
        <source>more than ten entries</source>
        <translation>mehr als zehn Einträge</translation>
    </message>
    <message>
        <source>line 2 is no name</source>
        <translation>Zeile 2 ist kein Name</translation>
    </message>
    <message>
        <source>line %1 does not hold four fields</source>
        <translation>Zeile %1 hat nicht vier Felder</translation>
    </message>
    <message>
        <source>line %1: the score or the level is no number above 0</source>
        <translation>Zeile %1: das Ergebnis oder das Level ist keine Zahl über 0</translation>
    </message>
    <message>
        <source>line %1: no date</source>
        <translation>Zeile %1: kein Datum</translation>
    </message>
    <message>
        <source>line %1: no name</source>
        <translation>Zeile %1: kein Name</translation>
    </message>
    <message>
        <source>line %1 is out of order</source>
        <translation>Zeile %1 steht nicht in der richtigen Reihenfolge</translation>
    </message>
</context>
<context>
    <name>vmsets</name>
    <message>
        <source>Level Sets</source>
        <translation>Level-Sammlungen</translation>
    </message>
    <message>
        <source>Choose the level set that New plays. Your own sets are kept in %1, one folder each.</source>
        <translation>Wählen Sie die Level-Sammlung, die „Neu“ spielt. Ihre eigenen Sammlungen liegen in %1, jede in einem eigenen Ordner.</translation>
    </message>
    <message>
        <source>your data folder</source>
        <translation>Ihrem Datenordner</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Cannot be played: %1</source>
        <translation>Nicht spielbar: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n or more levels</source>
        <translation>
            <numerusform>%n oder mehr Level</numerusform>
            <numerusform>%n oder mehr Level</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n Level</numerusform>
            <numerusform>%n Level</numerusform>
        </translation>
    </message>
    <message>
        <source>, your best: %1 points, level %2 reached</source>
        <translation>, Ihr bestes Ergebnis: %1 Punkte, Level %2 erreicht</translation>
    </message>
    <message>
        <source>, not played yet</source>
        <translation>, noch nicht gespielt</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; cannot be played: %2</source>
        <translation>die Level-Sammlung „%1“ kann nicht gespielt werden: %2</translation>
    </message>
    <message>
        <source>the level set %1 is gone</source>
        <translation>die Level-Sammlung %1 gibt es nicht mehr</translation>
    </message>
</context>
<context>
    <name>vmwords</name>
    <message>
        <source>PAUSED</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPIEL VORBEI</translation>
    </message>
    <message>
        <source>BREAK  EVERY  BRICK</source>
        <translation>JEDEN  STEIN  ZERSCHLAGEN</translation>
    </message>
    <message>
        <source>Game &gt; New to play</source>
        <translation>Spielen: Spiel &gt; Neu</translation>
    </message>
</context>
</TS>
