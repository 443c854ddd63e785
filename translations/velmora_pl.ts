<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Dialogs</name>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Wystąpił nieoczekiwany błąd</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>Cannot remove the old lock %1 (%2)</source>
        <translation>Nie można usunąć starej blokady %1 (%2)</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>kolejka FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>a symbolic link to %1</source>
        <translation>dowiązanie symboliczne do %1</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>coś, co nie jest plikiem</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nie można utworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Nie można utworzyć pliku %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is %2, not a lock, and it could not be set aside (%3): it must be removed</source>
        <translation>%1 to nie blokada, tylko: %2, i nie dało się go odłożyć (%3): trzeba go usunąć</translation>
    </message>
    <message>
        <source>%1 was %2, not a lock; it has been set aside as %3.</source>
        <translation>%1 nie był blokadą, tylko: %2; odłożono go jako %3.</translation>
    </message>
    <message>
        <source>%1 held no lock; it has been taken over.</source>
        <translation>%1 nie zawierał blokady; został przejęty.</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>coś, co nie jest plikiem</translation>
    </message>
    <message>
        <source>the lock %1 is held by program %2</source>
        <translation>blokadę %1 trzyma program %2</translation>
    </message>
</context>
<context>
    <name>ImageIO</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Obraz bitmapy jest nieprawidłowy</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>Obraz JPEG jest nieprawidłowy</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>The brick at column %1, row %2 can never be reached: solid bricks wall it in.</source>
        <translation>Klocka w kolumnie %1, wierszu %2 nigdy nie da się dosięgnąć: otaczają go niezniszczalne klocki.</translation>
    </message>
</context>
<context>
    <name>LevelFile</name>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
</context>
<context>
    <name>LevelSets</name>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>ma ponad %1 MiB</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>ma ponad %1 KiB</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>zmienił się w trakcie odczytu</translation>
    </message>
    <message>
        <source>%1 is not a text file</source>
        <translation>%1 nie jest plikiem tekstowym</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 nie jest tekstem UTF-8</translation>
    </message>
    <message>
        <source>level1.dat is not a level: it holds fewer than 3 lines</source>
        <translation>level1.dat nie jest poziomem: ma mniej niż 3 wiersze</translation>
    </message>
    <message>
        <source>level1.dat is not a level: its speed (line 3) is not a whole number</source>
        <translation>level1.dat nie jest poziomem: jego prędkość (wiersz 3) nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>The sets in %1 cannot be listed: %2.</source>
        <translation>Nie można wypisać zestawów z %1: %2.</translation>
    </message>
    <message>
        <source>Only the first %1 entries of %2 were looked at.</source>
        <translation>Przejrzano tylko pierwsze %1 pozycji z %2.</translation>
    </message>
    <message>
        <source>it is a link to %1, outside %2, and is not followed there (play such a folder with --levels)</source>
        <translation>to dowiązanie do %1, poza %2, i nie jest śledzone (taki folder uruchom przez --levels)</translation>
    </message>
    <message>
        <source>Only the first %1 sets in %2 (by folder name) are listed.</source>
        <translation>Wypisano tylko pierwsze %1 zestawów z %2 (według nazwy folderu).</translation>
    </message>
    <message>
        <source>level%1.dat is missing, so level%2.dat and after are not played</source>
        <translation>brakuje level%1.dat, więc level%2.dat i dalsze nie są rozgrywane</translation>
    </message>
    <message>
        <source>the game&apos;s own levels</source>
        <translation>poziomy gry</translation>
    </message>
    <message>
        <source>shipped with the game (%1)</source>
        <translation>dołączony do gry (%1)</translation>
    </message>
    <message>
        <source>your sets (%1)</source>
        <translation>twoje zestawy (%1)</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>nie można odczytać folderu: %1</translation>
    </message>
    <message>
        <source>level1.dat is not a file</source>
        <translation>level1.dat nie jest plikiem</translation>
    </message>
    <message>
        <source>it has no level1.dat (its first level is level%1.dat)</source>
        <translation>nie ma level1.dat (pierwszy poziom to level%1.dat)</translation>
    </message>
    <message>
        <source>it has no level1.dat</source>
        <translation>nie ma level1.dat</translation>
    </message>
    <message>
        <source>%1 is in the way of %2</source>
        <translation>%1 blokuje miejsce dla %2</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>nie można zmienić nazwy %1 na %2: %3</translation>
    </message>
    <message>
        <source>the removed level %1 cannot be deleted: %2</source>
        <translation>nie można skasować usuniętego poziomu %1: %2</translation>
    </message>
    <message>
        <source>the note of an interrupted renumbering, %1, cannot be read</source>
        <translation>nie można odczytać notatki przerwanej zmiany numeracji, %1</translation>
    </message>
    <message>
        <source>the note of an interrupted renumbering, %1, is damaged: its levels are kept under the names starting with %1-</source>
        <translation>notatka przerwanej zmiany numeracji, %1, jest uszkodzona: jej poziomy leżą pod nazwami zaczynającymi się od %1-</translation>
    </message>
    <message>
        <source>%1 cannot be deleted: %2</source>
        <translation>nie można skasować %1: %2</translation>
    </message>
    <message>
        <source>Cannot renumber the levels in %1: %2</source>
        <translation>Nie można zmienić numeracji poziomów w %1: %2</translation>
    </message>
    <message>
        <source>the set has no level %1.</source>
        <translation>zestaw nie ma poziomu %1.</translation>
    </message>
    <message>
        <source>%1 is in the way.</source>
        <translation>%1 blokuje miejsce.</translation>
    </message>
    <message>
        <source>the note %1 cannot be written.</source>
        <translation>nie można zapisać notatki %1.</translation>
    </message>
    <message>
        <source>%1; %2, and the set will be put back when it is next opened.</source>
        <translation>%1; %2, a zestaw zostanie przywrócony przy następnym otwarciu.</translation>
    </message>
    <message>
        <source>%1; nothing was changed.</source>
        <translation>%1; niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>%1 cannot be renamed: %2</source>
        <translation>nie można zmienić nazwy %1: %2</translation>
    </message>
    <message>
        <source>the note %1 cannot be written</source>
        <translation>nie można zapisać notatki %1</translation>
    </message>
    <message>
        <source>%1; the renumbering will be finished when the set is next opened.</source>
        <translation>%1; zmiana numeracji zostanie dokończona przy następnym otwarciu zestawu.</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1.</source>
        <translation>nie można odczytać folderu: %1.</translation>
    </message>
    <message>
        <source>Cannot create folder for your level sets: no home folder.</source>
        <translation>Nie można utworzyć folderu na twoje zestawy poziomów: brak folderu domowego.</translation>
    </message>
    <message>
        <source>Cannot create folder %1: %2.</source>
        <translation>Nie można utworzyć folderu %1: %2.</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>to nie jest folder</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>folder nie istnieje</translation>
    </message>
    <message>
        <source>the name is taken</source>
        <translation>ta nazwa jest zajęta</translation>
    </message>
    <message numerus="yes">
        <source>Cannot move level %1 to place %2: the set in %3 has %n levels.</source>
        <translation>
            <numerusform>Nie można przenieść poziomu %1 na miejsce %2: zestaw w %3 ma %n poziom.</numerusform>
            <numerusform>Nie można przenieść poziomu %1 na miejsce %2: zestaw w %3 ma %n poziomy.</numerusform>
            <numerusform>Nie można przenieść poziomu %1 na miejsce %2: zestaw w %3 ma %n poziomów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cannot remove level %1: the set in %2 has %n levels.</source>
        <translation>
            <numerusform>Nie można usunąć poziomu %1: zestaw w %2 ma %n poziom.</numerusform>
            <numerusform>Nie można usunąć poziomu %1: zestaw w %2 ma %n poziomy.</numerusform>
            <numerusform>Nie można usunąć poziomu %1: zestaw w %2 ma %n poziomów.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionDialogs</name>
    <message>
        <source>&amp;Effects:</source>
        <translation>&amp;Efekty:</translation>
    </message>
    <message>
        <source>&amp;Music:</source>
        <translation>&amp;Muzyka:</translation>
    </message>
    <message>
        <source>Click a key, then press the key to put in its place.</source>
        <translation>Kliknij klawisz, a potem naciśnij klawisz, który ma go zastąpić.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Naciśnij klawisz...</translation>
    </message>
    <message>
        <source>Press the new key for %1, or Esc to keep the one it has.</source>
        <translation>Naciśnij nowy klawisz dla „%1” albo Esc, aby zostawić obecny.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>cannot be made: the system names no folder for it</source>
        <translation>nie może zostać utworzony: system nie wskazuje dla niego folderu</translation>
    </message>
    <message>
        <source>cannot be written: its folder cannot be made</source>
        <translation>nie może zostać zapisany: nie można utworzyć jego folderu</translation>
    </message>
    <message>
        <source>is being changed by another program (program %1), which did not finish within %2 seconds</source>
        <translation>jest właśnie zmieniany przez inny program (program %1), który nie skończył w ciągu %2 s</translation>
    </message>
    <message>
        <source>is being changed by another program, which did not finish within %1 seconds</source>
        <translation>jest właśnie zmieniany przez inny program, który nie skończył w ciągu %1 s</translation>
    </message>
    <message>
        <source>cannot be read, or holds more than %1 KiB, more than settings ever take; it is left as it is</source>
        <translation>nie da się go odczytać albo ma ponad %1 KiB, więcej, niż kiedykolwiek zajmują ustawienia; zostaje bez zmian</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>nie może zostać zapisany</translation>
    </message>
    <message>
        <source>The change holds for this game, but it cannot be kept: the settings file %1 %2.</source>
        <translation>Zmiana obowiązuje w tej grze, ale nie da się jej zachować: plik ustawień %1 %2.</translation>
    </message>
    <message>
        <source>is %1</source>
        <translation>to %1</translation>
    </message>
    <message>
        <source>is %1, which leads to no file (a new file is not made where it points)</source>
        <translation>to %1, które nie prowadzi do żadnego pliku (tam, gdzie wskazuje, nie powstaje nowy plik)</translation>
    </message>
    <message>
        <source>is %1, which leads to %2</source>
        <translation>to %1, a jego cel to %2</translation>
    </message>
    <message>
        <source>Cannot create a private folder for the settings</source>
        <translation>Nie można utworzyć prywatnego folderu na ustawienia</translation>
    </message>
    <message>
        <source>Cannot create a private copy of the settings</source>
        <translation>Nie można utworzyć prywatnej kopii ustawień</translation>
    </message>
    <message>
        <source>Cannot read the private copy of the settings</source>
        <translation>Nie można odczytać prywatnej kopii ustawień</translation>
    </message>
</context>
<context>
    <name>SysUtils</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Nie można otworzyć pliku %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nie można utworzyć pliku %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest poprawną liczbą całkowitą</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indeks listy poza zakresem (%1)</translation>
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
        <translation>%1 bajtów</translation>
    </message>
    <message>
        <source>it is larger than %1, the most such a file may hold</source>
        <translation>ma ponad %1, najwięcej, ile może mieć taki plik</translation>
    </message>
    <message>
        <source>it is larger than %1, the most a level file may hold</source>
        <translation>ma ponad %1, najwięcej, ile może mieć plik poziomu</translation>
    </message>
    <message>
        <source>it is larger than %1, the most a picture may hold</source>
        <translation>ma ponad %1, najwięcej, ile może mieć obraz</translation>
    </message>
    <message>
        <source>it is larger than %1, the most a sound may hold</source>
        <translation>ma ponad %1, najwięcej, ile może mieć dźwięk</translation>
    </message>
</context>
<context>
    <name>vmEdit1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>New Level Se&amp;t...</source>
        <translation>Nowy zes&amp;taw poziomów...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Zapisz j&amp;ako</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Mirror Left to Right</source>
        <translation>&amp;Odbicie lustrzane z lewej na prawą</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Grid Lines</source>
        <translation>&amp;Linie siatki</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>Po&amp;ziom</translation>
    </message>
    <message>
        <source>Levels of This &amp;Set...</source>
        <translation>Poziomy tego &amp;zestawu...</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Sprawdź</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Play This Level</source>
        <translation>&amp;Zagraj w ten poziom</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Set Levels Folder..</source>
        <translation>Wybierz &amp;folder poziomów...</translation>
    </message>
    <message>
        <source>Level Name:</source>
        <translation>Nazwa poziomu:</translation>
    </message>
    <message>
        <source>Background Image:</source>
        <translation>Obraz tła:</translation>
    </message>
    <message>
        <source>Use Default Background</source>
        <translation>Domyślne tło</translation>
    </message>
    <message>
        <source>Custom Background</source>
        <translation>Własne tło</translation>
    </message>
    <message>
        <source>&amp;Select..</source>
        <translation>W&amp;ybierz...</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Uwaga:</translation>
    </message>
    <message>
        <source>Level Speed:</source>
        <translation>Prędkość poziomu:</translation>
    </message>
    <message>
        <source>Use default speed</source>
        <translation>Domyślna prędkość</translation>
    </message>
    <message>
        <source>Custom Speed</source>
        <translation>Własna prędkość</translation>
    </message>
    <message>
        <source>Please choose a brick:</source>
        <translation>Wybierz klocek:</translation>
    </message>
    <message>
        <source>Note: Saving the level puts a copy of<byte value="xd"/> this image beside it, for the game.</source>
        <translation>Uwaga: przy zapisie poziomu obok niego<byte value="xd"/> trafia kopia tego obrazu, dla gry.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
</context>
<context>
    <name>vmLevEdit</name>
    <message>
        <source>Untitled Level</source>
        <translation>Poziom bez nazwy</translation>
    </message>
    <message>
        <source>Velmora Level Editor</source>
        <translation>Edytor poziomów Velmora</translation>
    </message>
    <message>
        <source>The level editor of Velmora: paints levels and makes level sets for the game.</source>
        <translation>Edytor poziomów gry Velmora: rysuje poziomy i tworzy zestawy poziomów dla gry.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
</context>
<context>
    <name>vmSound</name>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>ERROR: Unable to allocate sound channels - sound disabled</source>
        <translation>BŁĄD: nie można przydzielić kanałów dźwięku – dźwięk wyłączony</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Nie pokazuj więcej</translation>
    </message>
    <message>
        <source>There is no sound device: nothing can be heard now, but the volumes chosen are kept for the next run.</source>
        <translation>Brak urządzenia dźwiękowego: teraz nic nie słychać, ale wybrane poziomy głośności zostaną zachowane na następne uruchomienie.</translation>
    </message>
</context>
<context>
    <name>vm_frm1</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>Zakończ &amp;grę</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Wznów</translation>
    </message>
    <message>
        <source>High &amp;Scores</source>
        <translation>N&amp;ajlepsze wyniki</translation>
    </message>
    <message>
        <source>&amp;Level Sets...</source>
        <translation>&amp;Zestawy poziomów...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Wyjś&amp;cie</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>Efekty dźwiękowe</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Głośność...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Klawisze...</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>Powiększenie &amp;%1x</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>P&amp;omniejsz</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pełny &amp;ekran</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>Syste&amp;m language</source>
        <translation>Język syste&amp;mu</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Następny poziom</translation>
    </message>
    <message>
        <source>Collect A</source>
        <translation>Zbierz A</translation>
    </message>
    <message>
        <source>Sm Paddle</source>
        <translation>Mała paletka</translation>
    </message>
    <message>
        <source>Norm Paddle</source>
        <translation>Zwykła paletka</translation>
    </message>
    <message>
        <source>Large Paddle</source>
        <translation>Duża paletka</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Sterowanie</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;O programie %1</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Lives:</source>
        <translation>Życia:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language from its next start.</source>
        <translation>Od następnego uruchomienia gra będzie mówić w języku pulpitu.</translation>
    </message>
    <message>
        <source>The game speaks English from its next start.</source>
        <translation>Od następnego uruchomienia gra będzie mówić po polsku.</translation>
    </message>
</context>
<context>
    <name>vmcmdline</name>
    <message>
        <source>it does not exist</source>
        <translation>nie istnieje</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>to nie jest folder</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>nie można go odczytać</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>it is not a whole number from 1 up</source>
        <translation>to nie jest liczba całkowita od 1 w górę</translation>
    </message>
    <message>
        <source>it is larger than any level the game can count to</source>
        <translation>przekracza największy poziom, do jakiego gra umie liczyć</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>The level &apos;%1&apos; given with --level cannot be used: %2. New starts at level 1.</source>
        <translation>Poziomu „%1” podanego w --level nie można użyć: %2. „Nowa” zaczyna od poziomu 1.</translation>
    </message>
    <message>
        <source>The levels folder %1 cannot be used: %2.</source>
        <translation>Folderu poziomów %1 nie można użyć: %2.</translation>
    </message>
    <message>
        <source>The level file %1 (--level %2) cannot be used: %3.</source>
        <translation>Pliku poziomu %1 (--level %2) nie można użyć: %3.</translation>
    </message>
    <message>
        <source>Velmora, a brick-breaking game.</source>
        <translation>Velmora, gra w rozbijanie klocków.</translation>
    </message>
    <message>
        <source>Plays the levels of &lt;folder&gt; instead of the game&apos;s own.</source>
        <translation>Gra na poziomach z folderu &lt;folder&gt; zamiast na poziomach gry.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Starts every new game at level &lt;number&gt; of the folder instead of level 1. A game begun after level 1 is practice: it does not enter the hall of fame.</source>
        <translation>Zaczyna każdą nową grę od poziomu &lt;numer&gt; z folderu zamiast od poziomu 1. Gra zaczęta po poziomie 1 jest treningowa: nie trafia do galerii sław.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>numer</translation>
    </message>
    <message>
        <source>Starts a new game at once.</source>
        <translation>Od razu zaczyna nową grę.</translation>
    </message>
    <message>
        <source>Makes every game of the run a practice game: none enters a hall of fame. The level editor&apos;s test plays are such games.</source>
        <translation>Każda gra w tym uruchomieniu jest treningowa: żadna nie trafia do galerii sław. Próbne gry z edytora poziomów są właśnie takie.</translation>
    </message>
</context>
<context>
    <name>vmecheck</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... i jeszcze %n klocek.</numerusform>
            <numerusform>... i jeszcze %n klocki.</numerusform>
            <numerusform>... i jeszcze %n klocków.</numerusform>
        </translation>
    </message>
    <message>
        <source>No brick is walled in: every brick can be reached.</source>
        <translation>Żaden klocek nie jest zamurowany: do każdego klocka można dotrzeć.</translation>
    </message>
    <message>
        <source>Save the level anyway?</source>
        <translation>Zapisać poziom mimo to?</translation>
    </message>
    <message>
        <source>Play the level anyway?</source>
        <translation>Zagrać w poziom mimo to?</translation>
    </message>
</context>
<context>
    <name>vmeplay</name>
    <message>
        <source>The game is still running the level: close it to play the level again.</source>
        <translation>Gra wciąż jest uruchomiona z tym poziomem: zamknij ją, aby zagrać w poziom ponownie.</translation>
    </message>
    <message>
        <source>The level has no brick that can be broken, so the game would end as soon as it starts. Place a coloured brick first.</source>
        <translation>Poziom nie ma żadnego klocka, który da się rozbić, więc gra skończyłaby się zaraz po rozpoczęciu. Najpierw postaw kolorowy klocek.</translation>
    </message>
    <message>
        <source>The game was not found beside the editor: %1</source>
        <translation>Nie znaleziono gry obok edytora: %1</translation>
    </message>
    <message>
        <source>No folder could be made for the level: %1</source>
        <translation>Nie udało się utworzyć folderu dla poziomu: %1</translation>
    </message>
    <message>
        <source>The level could not be written to %1</source>
        <translation>Nie udało się zapisać poziomu w %1</translation>
    </message>
    <message>
        <source>The game could not be started: %1</source>
        <translation>Nie udało się uruchomić gry: %1</translation>
    </message>
</context>
<context>
    <name>vmeprocs</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>Błąd JPEG nr %1</translation>
    </message>
    <message>
        <source>the current folder</source>
        <translation>bieżącym folderze</translation>
    </message>
    <message>
        <source>Picture %1 already beside the level.</source>
        <translation>Obraz %1 jest już obok poziomu.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: the game cannot take that name for a picture.</source>
        <translation>Nie skopiowano obrazu %1: gra nie może przyjąć tej nazwy dla obrazu.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: the editor found no such picture to copy.</source>
        <translation>Nie skopiowano obrazu %1: edytor nie znalazł takiego obrazu do skopiowania.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: %2.</source>
        <translation>Nie skopiowano obrazu %1: %2.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: %1 beside the level is a symbolic link to %2, which leads to no file; no file is made where it points.</source>
        <translation>Nie skopiowano obrazu %1: %1 obok poziomu to dowiązanie symboliczne do %2, które nie prowadzi do żadnego pliku; tam, gdzie wskazuje, nie powstaje żaden plik.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: something that is no picture has that name beside the level.</source>
        <translation>Nie skopiowano obrazu %1: obok poziomu tę nazwę ma coś, co nie jest obrazem.</translation>
    </message>
    <message>
        <source>The level&apos;s folder already holds a different %1.
Replace it with the picture you chose?</source>
        <translation>Folder poziomu zawiera już inny plik %1.
Zastąpić go wybranym obrazem?</translation>
    </message>
    <message>
        <source>The level&apos;s folder holds %1, a symbolic link to a different picture, %2.
Replace %2 with the picture you chose? The link stays as it is.</source>
        <translation>Folder poziomu zawiera %1, dowiązanie symboliczne do innego obrazu, %2.
Zastąpić %2 wybranym obrazem? Dowiązanie pozostanie bez zmian.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: the different one beside the level was kept.</source>
        <translation>Nie skopiowano obrazu %1: zachowano inny plik obok poziomu.</translation>
    </message>
    <message>
        <source>Picture %1 copied beside the level.</source>
        <translation>Skopiowano obraz %1 obok poziomu.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Zapisano %1.</translation>
    </message>
    <message>
        <source>Choose a Background Image</source>
        <translation>Wybierz obraz tła</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Level Files</source>
        <translation>Pliki poziomów</translation>
    </message>
    <message>
        <source>Save Level As</source>
        <translation>Zapisz poziom jako</translation>
    </message>
    <message>
        <source>Open Level</source>
        <translation>Otwórz poziom</translation>
    </message>
    <message>
        <source>The level&apos;s name is too long to be kept whole: the level file would hold %1 bytes, and the game reads level files of at most %2 bytes. Shorten the name.</source>
        <translation>Nazwa poziomu jest za długa, by zachować ją w całości: plik poziomu miałby rozmiar %1 B, a gra czyta pliki poziomów o rozmiarze najwyżej %2 B. Skróć nazwę.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>twój limit miejsca na dysku jest wyczerpany</translation>
    </message>
    <message>
        <source>the file is too large for the disk</source>
        <translation>plik jest za duży dla dysku</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>nazwa jest za długa</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>folder nie istnieje</translation>
    </message>
    <message>
        <source>a part of the folder&apos;s path is not a folder</source>
        <translation>część ścieżki folderu nie jest folderem</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>nie udało się zapisać na dysku</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>nie udało się zapisać pliku</translation>
    </message>
    <message>
        <source>that is not a folder</source>
        <translation>to nie jest folder</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads to no file</source>
        <translation>to dowiązanie symboliczne, które nie prowadzi do żadnego pliku</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>folder ma taką nazwę</translation>
    </message>
    <message>
        <source>something that is not a file has that name</source>
        <translation>coś, co nie jest plikiem, ma taką nazwę</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>Cannot save %1 in %2: %3.</source>
        <translation>Nie można zapisać %1 w %2: %3.</translation>
    </message>
    <message>
        <source>Save it in your own level sets folder, %1, instead?</source>
        <translation>Zapisać go zamiast tego w twoim folderze zestawów poziomów, %1?</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Teal, solid, with a diagonal</source>
        <translation>Morski, twardy, z przekątną</translation>
    </message>
    <message>
        <source>Teal, solid</source>
        <translation>Morski, twardy</translation>
    </message>
    <message>
        <source>Load aborted</source>
        <translation>Wczytywanie przerwane</translation>
    </message>
    <message>
        <source>The picture %1 is named like a level file: the game would take it for a level. Give it another name.</source>
        <translation>Obraz %1 ma nazwę jak plik poziomu: gra uznałaby go za poziom. Nadaj mu inną nazwę.</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels: a background must be %3 x %4 or %3 x %5 pixels.</source>
        <translation>Obraz ma wymiary %1 x %2 px: tło musi mieć wymiary %3 x %4 lub %3 x %5 px.</translation>
    </message>
    <message>
        <source>Choose the levels folder</source>
        <translation>Wybierz folder poziomów</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Zapisać zmiany w „%1”?</translation>
    </message>
</context>
<context>
    <name>vmesets</name>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Nazwa zestawu:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Opis:</translation>
    </message>
    <message>
        <source>New Level Set</source>
        <translation>Nowy zestaw poziomów</translation>
    </message>
    <message>
        <source>The set is made in your own level sets folder,
%1.</source>
        <translation>Zestaw powstanie w twoim folderze zestawów poziomów,
%1.</translation>
    </message>
    <message>
        <source>A level set needs a name: no set was made.</source>
        <translation>Zestaw poziomów musi mieć nazwę: nie utworzono zestawu.</translation>
    </message>
    <message>
        <source>Made the level set &quot;%1&quot; in %2. Save a level to add it to the set.</source>
        <translation>Utworzono zestaw poziomów „%1” w %2. Zapisz poziom, aby dodać go do zestawu.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>W gó&amp;rę</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>W &amp;dół</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Usuń...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Levels of %1</source>
        <translation>Poziomy zestawu %1</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 (autor: %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n levels or more</source>
        <translation>
            <numerusform>%n poziom lub więcej</numerusform>
            <numerusform>%n poziomy lub więcej</numerusform>
            <numerusform>%n poziomów lub więcej</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n poziom</numerusform>
            <numerusform>%n poziomy</numerusform>
            <numerusform>%n poziomów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No level yet: save a level here to add it to the set.</source>
        <translation>Nie ma jeszcze poziomów: zapisz tu poziom, aby dodać go do zestawu.</translation>
    </message>
    <message>
        <source>Note: %1.</source>
        <translation>Uwaga: %1.</translation>
    </message>
    <message>
        <source>Remove %1 from the set? Its file is deleted, and the levels after it move up one place.</source>
        <translation>Usunąć %1 z zestawu? Jego plik zostanie skasowany, a następne poziomy przesuną się o jedno miejsce w górę.</translation>
    </message>
    <message>
        <source>Remove %1, &quot;%2&quot;, from the set? Its file is deleted, and the levels after it move up one place.</source>
        <translation>Usunąć %1, „%2”, z zestawu? Jego plik zostanie skasowany, a następne poziomy przesuną się o jedno miejsce w górę.</translation>
    </message>
    <message>
        <source>It stays in the editor as a level not yet saved.</source>
        <translation>Pozostanie w edytorze jako poziom jeszcze niezapisany.</translation>
    </message>
    <message>
        <source>There is no level set to list yet: make one with File &gt; New Level Set..., or open or save a level of a set.</source>
        <translation>Nie ma jeszcze zestawu poziomów do pokazania: utwórz go poleceniem Plik &gt; Nowy zestaw poziomów... albo otwórz lub zapisz poziom z zestawu.</translation>
    </message>
</context>
<context>
    <name>vmeundo</name>
    <message>
        <source>Stamp</source>
        <translation>Wstawienie</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Wymazanie</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Malowanie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
</context>
<context>
    <name>vmhelp</name>
    <message>
        <source>1000 bonus points</source>
        <translation>1000 punktów premii</translation>
    </message>
    <message>
        <source>the level is finished at once</source>
        <translation>poziom zostaje od razu ukończony</translation>
    </message>
    <message>
        <source>glue paddle: the ball sticks to the paddle until you launch it again</source>
        <translation>lepka paletka: piłka przykleja się do paletki, dopóki znów jej nie wystrzelisz</translation>
    </message>
    <message>
        <source>one more flip (at most 99)</source>
        <translation>jeden zwrot więcej (najwyżej 99)</translation>
    </message>
    <message>
        <source>a silver floor line along the bottom bounces the ball back up</source>
        <translation>srebrna linia dna na dole odbija piłkę z powrotem w górę</translation>
    </message>
    <message>
        <source>a small paddle</source>
        <translation>mała paletka</translation>
    </message>
    <message>
        <source>a large paddle</source>
        <translation>duża paletka</translation>
    </message>
    <message>
        <source>Mouse
  Move over the field: the paddle follows.
  Left button: launch the ball.
  Right button: flip the ball (costs one flip).

Keys (Options &gt; Keys... changes them)
</source>
        <translation>Mysz
  Ruch nad planszą: paletka podąża za myszą.
  Lewy przycisk: wystrzelenie piłki.
  Prawy przycisk: zawrócenie piłki (kosztuje jeden zwrot).

Klawisze (zmienia je Opcje &gt; Klawisze...)
</translation>
    </message>
    <message>
        <source>  Ctrl+N: new game.   Ctrl+Q: exit.   F1: this help.

The game pauses by itself when its window loses the keyboard
or is minimised.

Capsules (caught with the paddle):</source>
        <translation>  Ctrl+N: nowa gra.   Ctrl+Q: wyjście.   F1: ta pomoc.

Gra sama się zatrzymuje, gdy jej okno traci klawiaturę
albo zostaje zminimalizowane.

Kapsuły (łapane paletką):</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>A brick-breaking game, with its level editor.

Licence: none. The game is not published under a licence;
all rights are reserved by the Velmora developers.</source>
        <translation>Gra w rozbijanie klocków z własnym edytorem poziomów.

Licencja: brak. Gra nie jest wydana na żadnej licencji;
wszelkie prawa zastrzeżone przez twórców Velmory.</translation>
    </message>
    <message>
        <source>High scores are not kept: the system names no folder for the game&apos;s data.</source>
        <translation>Najlepsze wyniki nie są zapisywane: system nie wskazuje folderu na dane gry.</translation>
    </message>
    <message>
        <source>High scores are kept in</source>
        <translation>Najlepsze wyniki są zapisywane w</translation>
    </message>
</context>
<context>
    <name>vmkeep</name>
    <message>
        <source>The kept game %1 is damaged or cannot be read, and it could not be set aside (%2). It cannot be resumed.</source>
        <translation>Zapisana gra %1 jest uszkodzona lub nie da się jej odczytać i nie udało się jej odłożyć (%2). Nie można jej wznowić.</translation>
    </message>
    <message>
        <source>The kept game %1 was damaged or could not be read, so it cannot be resumed. It has been set aside as %2.</source>
        <translation>Zapisana gra %1 była uszkodzona lub nie dało się jej odczytać, więc nie można jej wznowić. Odłożono ją jako %2.</translation>
    </message>
    <message>
        <source>There is no data folder to keep it in</source>
        <translation>Nie ma folderu danych, w którym można by ją zapisać</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>End the practice game in progress? Your score of %1 will be lost.</source>
        <translation>Zakończyć trwającą grę treningową? Twój wynik %1 przepadnie.</translation>
    </message>
    <message>
        <source>End the game in progress? Your score of %1 will not be entered.</source>
        <translation>Zakończyć trwającą grę? Twój wynik %1 nie zostanie wpisany.</translation>
    </message>
    <message>
        <source>Quit %1? The game in progress is kept: the next start offers to resume it at the start of level %2, with the score of %3, %4 and %5 you had when that level began. What you did in level %2 since then is lost.</source>
        <translation>Wyjść z %1? Trwająca gra zostanie zapisana: przy następnym uruchomieniu będzie można ją wznowić od początku poziomu %2, ze stanem z chwili rozpoczęcia tego poziomu (wynik: %3, %4, %5). Postępy na poziomie %2 od tamtej chwili przepadną.</translation>
    </message>
    <message numerus="yes">
        <source>%n lives</source>
        <translation>
            <numerusform>%n życie</numerusform>
            <numerusform>%n życia</numerusform>
            <numerusform>%n żyć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flips</source>
        <translation>
            <numerusform>%n zwrot</numerusform>
            <numerusform>%n zwroty</numerusform>
            <numerusform>%n zwrotów</numerusform>
        </translation>
    </message>
    <message>
        <source>The game in progress could not be kept: %1

Quit all the same? The game will be lost.</source>
        <translation>Nie udało się zapisać trwającej gry: %1

Wyjść mimo to? Gra przepadnie.</translation>
    </message>
    <message>
        <source>There is no kept game to resume.</source>
        <translation>Nie ma zapisanej gry do wznowienia.</translation>
    </message>
    <message>
        <source>The kept game cannot be resumed: %1. The game stays kept until a new game starts.</source>
        <translation>Nie można wznowić zapisanej gry: %1. Pozostaje zapisana do rozpoczęcia nowej gry.</translation>
    </message>
    <message>
        <source>The kept game cannot be resumed: the level set &quot;%1&quot; has no level %2 any more. The game stays kept until a new game starts.</source>
        <translation>Nie można wznowić zapisanej gry: zestaw poziomów „%1” nie ma już poziomu %2. Pozostaje zapisana do rozpoczęcia nowej gry.</translation>
    </message>
    <message>
        <source>Kept game: %1, level %2, score %3. Game &gt; Resume (Ctrl+R) plays on.</source>
        <translation>Zapisana gra: %1, poziom %2, wynik %3. Gra &gt; Wznów (Ctrl+R) ją kontynuuje.</translation>
    </message>
</context>
<context>
    <name>vmkeys</name>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>move the paddle left (held)</source>
        <translation>przesuwanie paletki w lewo (przytrzymany)</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>move the paddle right (held)</source>
        <translation>przesuwanie paletki w prawo (przytrzymany)</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Wystrzał</translation>
    </message>
    <message>
        <source>launch the ball</source>
        <translation>wystrzelenie piłki</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Zwrot</translation>
    </message>
    <message>
        <source>flip the ball (costs one flip)</source>
        <translation>zawrócenie piłki (kosztuje jeden zwrot)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>pause and resume</source>
        <translation>wstrzymanie i wznowienie gry</translation>
    </message>
    <message>
        <source>%1 cannot be a game key: %2</source>
        <translation>%1 nie może być klawiszem gry: %2</translation>
    </message>
    <message>
        <source>Alt opens the menus.</source>
        <translation>Alt otwiera menu.</translation>
    </message>
    <message>
        <source>Ctrl combinations are the menus&apos; shortcuts.</source>
        <translation>kombinacje z Ctrl to skróty menu.</translation>
    </message>
    <message>
        <source>the desktop keeps Meta combinations.</source>
        <translation>kombinacje z Meta należą do pulpitu.</translation>
    </message>
    <message>
        <source>it opens Help &gt; Controls.</source>
        <translation>otwiera Pomoc &gt; Sterowanie.</translation>
    </message>
    <message>
        <source>it is Game &gt; Pause.</source>
        <translation>to Gra &gt; Pauza.</translation>
    </message>
    <message>
        <source>it is Options &gt; Full Screen.</source>
        <translation>to Opcje &gt; Pełny ekran.</translation>
    </message>
    <message>
        <source>it leaves full screen and closes dialogs.</source>
        <translation>wychodzi z pełnego ekranu i zamyka okna dialogowe.</translation>
    </message>
    <message>
        <source>The game cannot tell this key apart from others: choose another.</source>
        <translation>Gra nie odróżnia tego klawisza od innych: wybierz inny.</translation>
    </message>
    <message>
        <source>%1 is already a key for %2.</source>
        <translation>%1 jest już klawiszem dla „%2”.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> lub </translation>
    </message>
    <message>
        <source> OR </source>
        <translation> LUB </translation>
    </message>
    <message>
        <source>MOUSE, </source>
        <translation>MYSZ, </translation>
    </message>
    <message>
        <source> : MOVE</source>
        <translation> : RUCH</translation>
    </message>
    <message>
        <source>LEFT BUTTON OR </source>
        <translation>LEWY PRZYCISK LUB </translation>
    </message>
    <message>
        <source> : LAUNCH</source>
        <translation> : WYSTRZAŁ</translation>
    </message>
    <message>
        <source>RIGHT BUTTON, </source>
        <translation>PRAWY PRZYCISK, </translation>
    </message>
    <message>
        <source> : FLIP</source>
        <translation> : ZWROT</translation>
    </message>
    <message>
        <source> : PAUSE</source>
        <translation> : PAUZA</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
</context>
<context>
    <name>vmlevels</name>
    <message>
        <source>Level %1 of %2</source>
        <translation>Poziom %1 z %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>autor: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads out of the levels folder, to %1</source>
        <translation>to dowiązanie symboliczne prowadzące poza folder poziomów, do %1</translation>
    </message>
</context>
<context>
    <name>vmprogress</name>
    <message>
        <source>Flips: </source>
        <translation>Zwroty: </translation>
    </message>
    <message>
        <source>Cannot start a game: the first level, %1, cannot be read: the levels folder %2 cannot be opened (%3).</source>
        <translation>Nie można zacząć gry: pierwszego poziomu, %1, nie da się odczytać: folderu poziomów %2 nie można otworzyć (%3).</translation>
    </message>
    <message>
        <source>Cannot start a game: level %1, %2, cannot be read: the levels folder %3 cannot be opened (%4).</source>
        <translation>Nie można zacząć gry: poziomu %1, %2, nie da się odczytać: folderu poziomów %3 nie można otworzyć (%4).</translation>
    </message>
    <message>
        <source>Cannot start a game: the first level, %1, was not found.</source>
        <translation>Nie można zacząć gry: nie znaleziono pierwszego poziomu, %1.</translation>
    </message>
    <message>
        <source>Cannot start a game: level %1, %2, was not found.</source>
        <translation>Nie można zacząć gry: nie znaleziono poziomu %1, %2.</translation>
    </message>
    <message>
        <source>Congratulations! Last Level Completed!</source>
        <translation>Gratulacje! Ostatni poziom ukończony!</translation>
    </message>
    <message>
        <source>Level Completed!</source>
        <translation>Poziom ukończony!</translation>
    </message>
</context>
<context>
    <name>vmscores</name>
    <message>
        <source>High Scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>No games in the hall of fame yet.</source>
        <translation>W galerii sław nie ma jeszcze żadnych gier.</translation>
    </message>
    <message>
        <source>The high-score table %1 is damaged or cannot be read, and it could not be set aside (%2). It is left as it is, and no score is kept.</source>
        <translation>Tabela wyników %1 jest uszkodzona lub nieczytelna i nie udało się jej odłożyć (%2). Zostaje bez zmian i żaden wynik nie zostanie zapisany.</translation>
    </message>
    <message>
        <source>The high-score table %1 was damaged or could not be read. It has been set aside as %2, and a new table is started.</source>
        <translation>Tabela wyników %1 była uszkodzona lub nieczytelna. Odłożono ją jako %2 i zaczęto nową tabelę.</translation>
    </message>
    <message>
        <source>it began at level %1</source>
        <translation>zaczęła się od poziomu %1</translation>
    </message>
    <message>
        <source>the &quot;.&quot; menu was used</source>
        <translation>użyto menu „.”</translation>
    </message>
    <message>
        <source>the game was started for practice (--practice)</source>
        <translation>gra została uruchomiona do treningu (--practice)</translation>
    </message>
    <message>
        <source>This was a practice game</source>
        <translation>To była gra treningowa</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>Practice games are not entered in the hall of fame.</source>
        <translation>Gry treningowe nie trafiają do galerii sław.</translation>
    </message>
    <message>
        <source>Your score of %1 enters the hall of fame.
Your name:</source>
        <translation>Twój wynik %1 trafia do galerii sław.
Twoje imię:</translation>
    </message>
    <message>
        <source>It has not finished within %1 seconds.

Try again? If not, your score of %2 is not entered.</source>
        <translation>Nie skończył w ciągu %1 s.

Spróbować ponownie? Jeśli nie, twój wynik %2 nie zostanie wpisany.</translation>
    </message>
    <message>
        <source>The high-score table could not be saved: %1 The table on disk is unchanged, and the game goes on.</source>
        <translation>Nie udało się zapisać tabeli wyników: %1 Tabela na dysku jest bez zmian, a gra toczy się dalej.</translation>
    </message>
    <message>
        <source>Your score of %1 no longer enters the hall of fame: better games were entered while you gave your name.</source>
        <translation>Twój wynik %1 nie mieści się już w galerii sław: w czasie wpisywania imienia dopisano lepsze gry.</translation>
    </message>
    <message>
        <source>There is no data folder to keep it in</source>
        <translation>Nie ma folderu danych, w którym można by ją zapisać</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Damaged high-score table: %1</source>
        <translation>Uszkodzona tabela wyników: %1</translation>
    </message>
    <message>
        <source>it does not end a line</source>
        <translation>nie kończy się końcem wiersza</translation>
    </message>
    <message>
        <source>it does not begin with &quot;%1&quot;</source>
        <translation>nie zaczyna się od „%1”</translation>
    </message>
    <message>
        <source>the last name used is missing</source>
        <translation>brakuje ostatnio użytego imienia</translation>
    </message>
    <message>
        <source>more than ten entries</source>
        <translation>ponad dziesięć wpisów</translation>
    </message>
    <message>
        <source>line 2 is no name</source>
        <translation>wiersz 2 nie jest imieniem</translation>
    </message>
    <message>
        <source>line %1 does not hold four fields</source>
        <translation>wiersz %1 nie ma czterech pól</translation>
    </message>
    <message>
        <source>line %1: the score or the level is no number above 0</source>
        <translation>wiersz %1: wynik lub poziom nie jest liczbą większą od 0</translation>
    </message>
    <message>
        <source>line %1: no date</source>
        <translation>wiersz %1: brak daty</translation>
    </message>
    <message>
        <source>line %1: no name</source>
        <translation>wiersz %1: brak imienia</translation>
    </message>
    <message>
        <source>line %1 is out of order</source>
        <translation>wiersz %1 jest nie na swoim miejscu</translation>
    </message>
</context>
<context>
    <name>vmsets</name>
    <message>
        <source>Level Sets</source>
        <translation>Zestawy poziomów</translation>
    </message>
    <message>
        <source>Choose the level set that New plays. Your own sets are kept in %1, one folder each.</source>
        <translation>Wybierz zestaw poziomów, który uruchamia „Nowa”. Twoje własne zestawy są w %1, każdy w osobnym folderze.</translation>
    </message>
    <message>
        <source>your data folder</source>
        <translation>twoim folderze danych</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 (autor: %2)</translation>
    </message>
    <message>
        <source>Cannot be played: %1</source>
        <translation>Nie da się w to grać: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n or more levels</source>
        <translation>
            <numerusform>%n lub więcej poziomów</numerusform>
            <numerusform>%n lub więcej poziomów</numerusform>
            <numerusform>%n lub więcej poziomów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n poziom</numerusform>
            <numerusform>%n poziomy</numerusform>
            <numerusform>%n poziomów</numerusform>
        </translation>
    </message>
    <message>
        <source>, your best: %1 points, level %2 reached</source>
        <translation>, twój najlepszy wynik: %1 pkt, osiągnięty poziom %2</translation>
    </message>
    <message>
        <source>, not played yet</source>
        <translation>, jeszcze nie grany</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; cannot be played: %2</source>
        <translation>zestawu poziomów „%1” nie da się zagrać: %2</translation>
    </message>
    <message>
        <source>the level set %1 is gone</source>
        <translation>zestaw poziomów %1 już nie istnieje</translation>
    </message>
</context>
<context>
    <name>vmwords</name>
    <message>
        <source>PAUSED</source>
        <translation>PAUZA</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>KONIEC GRY</translation>
    </message>
    <message>
        <source>BREAK  EVERY  BRICK</source>
        <translation>ROZBIJ  KAŻDY  KLOCEK</translation>
    </message>
    <message>
        <source>Game &gt; New to play</source>
        <translation>Gra &gt; Nowa, aby zagrać</translation>
    </message>
</context>
</TS>
