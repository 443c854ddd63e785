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
