<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Dialogs</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Une erreur inattendue s’est produite</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>Cannot remove the old lock %1 (%2)</source>
        <translation>Impossible de supprimer l’ancien verrou %1 (%2)</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>une FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a symbolic link to %1</source>
        <translation>un lien symbolique vers %1</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>autre chose qu’un fichier</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Impossible de créer le fichier %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is %2, not a lock, and it could not be set aside (%3): it must be removed</source>
        <translation>%1 est %2, pas un verrou, et n’a pas pu être mis de côté (%3)&#xa0;: il faut le supprimer</translation>
    </message>
    <message>
        <source>%1 was %2, not a lock; it has been set aside as %3.</source>
        <translation>%1 était %2, pas un verrou&#xa0;; il a été mis de côté sous le nom %3.</translation>
    </message>
    <message>
        <source>%1 held no lock; it has been taken over.</source>
        <translation>%1 ne contenait aucun verrou&#xa0;; il a été repris.</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>autre chose qu’un fichier</translation>
    </message>
    <message>
        <source>the lock %1 is held by program %2</source>
        <translation>le verrou %1 est détenu par le programme %2</translation>
    </message>
</context>
<context>
    <name>ImageIO</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L’image bitmap n’est pas valide</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>L’image JPEG n’est pas valide</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>The brick at column %1, row %2 can never be reached: solid bricks wall it in.</source>
        <translation>La brique de la colonne %1, ligne %2 ne peut jamais être atteinte&#xa0;: des briques incassables l’entourent.</translation>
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
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert citron</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
</context>
<context>
    <name>LevelSets</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>il dépasse %1 Mio</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>il dépasse %1 Kio</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>il a changé pendant la lecture</translation>
    </message>
    <message>
        <source>%1 is not a text file</source>
        <translation>%1 n’est pas un fichier texte</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>level1.dat is not a level: it holds fewer than 3 lines</source>
        <translation>level1.dat n’est pas un niveau&#xa0;: il a moins de 3 lignes</translation>
    </message>
    <message>
        <source>level1.dat is not a level: its speed (line 3) is not a whole number</source>
        <translation>level1.dat n’est pas un niveau&#xa0;: sa vitesse (ligne 3) n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>The sets in %1 cannot be listed: %2.</source>
        <translation>Les séries de %1 ne peuvent pas être listées&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Only the first %1 entries of %2 were looked at.</source>
        <translation>Seules les %1 premières entrées de %2 ont été examinées.</translation>
    </message>
    <message>
        <source>it is a link to %1, outside %2, and is not followed there (play such a folder with --levels)</source>
        <translation>c’est un lien vers %1, hors de %2, qui n’est pas suivi (jouez un tel dossier avec --levels)</translation>
    </message>
    <message>
        <source>Only the first %1 sets in %2 (by folder name) are listed.</source>
        <translation>Seules les %1 premières séries de %2 (par nom de dossier) sont listées.</translation>
    </message>
    <message>
        <source>level%1.dat is missing, so level%2.dat and after are not played</source>
        <translation>level%1.dat manque, donc level%2.dat et les suivants ne sont pas joués</translation>
    </message>
    <message>
        <source>the game&apos;s own levels</source>
        <translation>les niveaux du jeu</translation>
    </message>
    <message>
        <source>shipped with the game (%1)</source>
        <translation>fournie avec le jeu (%1)</translation>
    </message>
    <message>
        <source>your sets (%1)</source>
        <translation>vos séries (%1)</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>le dossier ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>level1.dat is not a file</source>
        <translation>level1.dat n’est pas un fichier</translation>
    </message>
    <message>
        <source>it has no level1.dat (its first level is level%1.dat)</source>
        <translation>il n’a pas de level1.dat (son premier niveau est level%1.dat)</translation>
    </message>
    <message>
        <source>it has no level1.dat</source>
        <translation>il n’a pas de level1.dat</translation>
    </message>
    <message>
        <source>%1 is in the way of %2</source>
        <translation>%1 gêne %2</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>%1 ne peut pas être renommé en %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>the removed level %1 cannot be deleted: %2</source>
        <translation>le niveau retiré %1 ne peut pas être supprimé&#xa0;: %2</translation>
    </message>
    <message>
        <source>the note of an interrupted renumbering, %1, cannot be read</source>
        <translation>la note d’une renumérotation interrompue, %1, ne peut pas être lue</translation>
    </message>
    <message>
        <source>the note of an interrupted renumbering, %1, is damaged: its levels are kept under the names starting with %1-</source>
        <translation>la note d’une renumérotation interrompue, %1, est abîmée&#xa0;: ses niveaux sont gardés sous les noms commençant par %1-</translation>
    </message>
    <message>
        <source>%1 cannot be deleted: %2</source>
        <translation>%1 ne peut pas être supprimé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot renumber the levels in %1: %2</source>
        <translation>Impossible de renuméroter les niveaux de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the set has no level %1.</source>
        <translation>la série n’a pas de niveau %1.</translation>
    </message>
    <message>
        <source>%1 is in the way.</source>
        <translation>%1 gêne.</translation>
    </message>
    <message>
        <source>the note %1 cannot be written.</source>
        <translation>la note %1 ne peut pas être écrite.</translation>
    </message>
    <message>
        <source>%1; %2, and the set will be put back when it is next opened.</source>
        <translation>%1&#xa0;; %2, et la série sera remise en état à sa prochaine ouverture.</translation>
    </message>
    <message>
        <source>%1; nothing was changed.</source>
        <translation>%1&#xa0;; rien n’a été changé.</translation>
    </message>
    <message>
        <source>%1 cannot be renamed: %2</source>
        <translation>%1 ne peut pas être renommé&#xa0;: %2</translation>
    </message>
    <message>
        <source>the note %1 cannot be written</source>
        <translation>la note %1 ne peut pas être écrite</translation>
    </message>
    <message>
        <source>%1; the renumbering will be finished when the set is next opened.</source>
        <translation>%1&#xa0;; la renumérotation sera achevée à la prochaine ouverture de la série.</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1.</source>
        <translation>le dossier ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot create folder for your level sets: no home folder.</source>
        <translation>Impossible de créer le dossier de vos séries de niveaux&#xa0;: pas de dossier personnel.</translation>
    </message>
    <message>
        <source>Cannot create folder %1: %2.</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n’existe pas</translation>
    </message>
    <message>
        <source>the name is taken</source>
        <translation>le nom est déjà pris</translation>
    </message>
    <message numerus="yes">
        <source>Cannot move level %1 to place %2: the set in %3 has %n levels.</source>
        <translation>
            <numerusform>Impossible de déplacer le niveau %1 à la place %2&#xa0;: la série de %3 a %n niveau.</numerusform>
            <numerusform>Impossible de déplacer le niveau %1 à la place %2&#xa0;: la série de %3 a %n niveaux.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cannot remove level %1: the set in %2 has %n levels.</source>
        <translation>
            <numerusform>Impossible de retirer le niveau %1&#xa0;: la série de %2 a %n niveau.</numerusform>
            <numerusform>Impossible de retirer le niveau %1&#xa0;: la série de %2 a %n niveaux.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionDialogs</name>
    <message>
        <source>&amp;Effects:</source>
        <translation>&amp;Effets&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Music:</source>
        <translation>&amp;Musique&#xa0;:</translation>
    </message>
    <message>
        <source>Click a key, then press the key to put in its place.</source>
        <translation>Cliquez sur une touche, puis appuyez sur celle qui doit la remplacer.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Appuyez sur une touche…</translation>
    </message>
    <message>
        <source>Press the new key for %1, or Esc to keep the one it has.</source>
        <translation>Appuyez sur la nouvelle touche pour «&#xa0;%1&#xa0;», ou sur Échap pour garder l’actuelle.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>cannot be made: the system names no folder for it</source>
        <translation>ne peut pas être créé&#xa0;: le système n’indique aucun dossier pour lui</translation>
    </message>
    <message>
        <source>cannot be written: its folder cannot be made</source>
        <translation>ne peut pas être écrit&#xa0;: son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>is being changed by another program (program %1), which did not finish within %2 seconds</source>
        <translation>est en cours de modification par un autre programme (programme %1), qui n’a pas fini en %2 secondes</translation>
    </message>
    <message>
        <source>is being changed by another program, which did not finish within %1 seconds</source>
        <translation>est en cours de modification par un autre programme, qui n’a pas fini en %1 secondes</translation>
    </message>
    <message>
        <source>cannot be read, or holds more than %1 KiB, more than settings ever take; it is left as it is</source>
        <translation>ne peut pas être lu, ou contient plus de %1 Kio, plus que ce que des réglages occupent jamais&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>ne peut pas être écrit</translation>
    </message>
    <message>
        <source>The change holds for this game, but it cannot be kept: the settings file %1 %2.</source>
        <translation>Le changement vaut pour cette partie, mais il ne peut pas être conservé&#xa0;: le fichier de réglages %1 %2.</translation>
    </message>
    <message>
        <source>is %1</source>
        <translation>est %1</translation>
    </message>
    <message>
        <source>is %1, which leads to no file (a new file is not made where it points)</source>
        <translation>est %1, qui ne mène à aucun fichier (aucun nouveau fichier n’est créé là où il pointe)</translation>
    </message>
    <message>
        <source>is %1, which leads to %2</source>
        <translation>est %1, dont la cible est %2</translation>
    </message>
    <message>
        <source>Cannot create a private folder for the settings</source>
        <translation>Impossible de créer un dossier privé pour les réglages</translation>
    </message>
    <message>
        <source>Cannot create a private copy of the settings</source>
        <translation>Impossible de créer une copie privée des réglages</translation>
    </message>
    <message>
        <source>Cannot read the private copy of the settings</source>
        <translation>Impossible de lire la copie privée des réglages</translation>
    </message>
</context>
<context>
    <name>SysUtils</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Impossible d’ouvrir le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1&#xa0;Mio</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1&#xa0;Kio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>it is larger than %1, the most such a file may hold</source>
        <translation>il dépasse %1, le maximum pour un tel fichier</translation>
    </message>
    <message>
        <source>it is larger than %1, the most a level file may hold</source>
        <translation>il dépasse %1, le maximum pour un fichier de niveau</translation>
    </message>
    <message>
        <source>it is larger than %1, the most a picture may hold</source>
        <translation>il dépasse %1, le maximum pour une image</translation>
    </message>
    <message>
        <source>it is larger than %1, the most a sound may hold</source>
        <translation>il dépasse %1, le maximum pour un son</translation>
    </message>
</context>
<context>
    <name>vmEdit1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>New Level Se&amp;t...</source>
        <translation>Nouvelle sé&amp;rie de niveaux...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Mirror Left to Right</source>
        <translation>&amp;Miroir de gauche à droite</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Grid Lines</source>
        <translation>&amp;Lignes de la grille</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>Levels of This &amp;Set...</source>
        <translation>Niveaux de cette &amp;série...</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>&amp;Play This Level</source>
        <translation>&amp;Jouer ce niveau</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Set Levels Folder..</source>
        <translation>Choisir le &amp;dossier de niveaux...</translation>
    </message>
    <message>
        <source>Level Name:</source>
        <translation>Nom du niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Background Image:</source>
        <translation>Image de fond&#xa0;:</translation>
    </message>
    <message>
        <source>Use Default Background</source>
        <translation>Fond par défaut</translation>
    </message>
    <message>
        <source>Custom Background</source>
        <translation>Fond personnalisé</translation>
    </message>
    <message>
        <source>&amp;Select..</source>
        <translation>&amp;Choisir...</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Remarque&#xa0;:</translation>
    </message>
    <message>
        <source>Level Speed:</source>
        <translation>Vitesse du niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Use default speed</source>
        <translation>Vitesse par défaut</translation>
    </message>
    <message>
        <source>Custom Speed</source>
        <translation>Vitesse personnalisée</translation>
    </message>
    <message>
        <source>Please choose a brick:</source>
        <translation>Choisissez une brique&#xa0;:</translation>
    </message>
    <message>
        <source>Note: Saving the level puts a copy of<byte value="xd"/> this image beside it, for the game.</source>
        <translation>Remarque&#xa0;: l’enregistrement met une copie<byte value="xd"/> de l’image à côté du niveau, pour le jeu.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>vmLevEdit</name>
    <message>
        <source>Untitled Level</source>
        <translation>Niveau sans titre</translation>
    </message>
    <message>
        <source>Velmora Level Editor</source>
        <translation>Éditeur de niveaux de Velmora</translation>
    </message>
    <message>
        <source>The level editor of Velmora: paints levels and makes level sets for the game.</source>
        <translation>L’éditeur de niveaux de Velmora&#xa0;: dessine des niveaux et crée des séries de niveaux pour le jeu.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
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
        <translation>ERREUR&#xa0;: impossible d’allouer les canaux audio – son désactivé</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>There is no sound device: nothing can be heard now, but the volumes chosen are kept for the next run.</source>
        <translation>Il n’y a pas de périphérique audio&#xa0;: rien ne peut être entendu pour l’instant, mais les volumes choisis sont conservés pour la prochaine fois.</translation>
    </message>
</context>
<context>
    <name>vm_frm1</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>High &amp;Scores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Level Sets...</source>
        <translation>&amp;Séries de niveaux...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Sound FX</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Volume...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Touches...</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>Zoom &amp;%1x</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Syste&amp;m language</source>
        <translation>Langue du systè&amp;me</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Niveau suivant</translation>
    </message>
    <message>
        <source>Collect A</source>
        <translation>Attraper A</translation>
    </message>
    <message>
        <source>Sm Paddle</source>
        <translation>Petite raquette</translation>
    </message>
    <message>
        <source>Norm Paddle</source>
        <translation>Raquette normale</translation>
    </message>
    <message>
        <source>Large Paddle</source>
        <translation>Grande raquette</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Commandes</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>À &amp;propos de %1</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Lives:</source>
        <translation>Vies&#xa0;:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>The game speaks the desktop&apos;s language from its next start.</source>
        <translation>À partir de son prochain démarrage, le jeu parlera la langue du bureau.</translation>
    </message>
    <message>
        <source>The game speaks English from its next start.</source>
        <translation>À partir de son prochain démarrage, le jeu parlera français.</translation>
    </message>
</context>
<context>
    <name>vmcmdline</name>
    <message>
        <source>it does not exist</source>
        <translation>il n’existe pas</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>it is not a whole number from 1 up</source>
        <translation>ce n’est pas un nombre entier à partir de 1</translation>
    </message>
    <message>
        <source>it is larger than any level the game can count to</source>
        <translation>il dépasse le plus grand niveau que le jeu sait compter</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The level &apos;%1&apos; given with --level cannot be used: %2. New starts at level 1.</source>
        <translation>Le niveau «&#xa0;%1&#xa0;» donné avec --level ne peut pas servir&#xa0;: %2. «&#xa0;Nouvelle&#xa0;» commence au niveau 1.</translation>
    </message>
    <message>
        <source>The levels folder %1 cannot be used: %2.</source>
        <translation>Le dossier de niveaux %1 ne peut pas servir&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The level file %1 (--level %2) cannot be used: %3.</source>
        <translation>Le fichier de niveau %1 (--level %2) ne peut pas servir&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Velmora, a brick-breaking game.</source>
        <translation>Velmora, un jeu de casse-briques.</translation>
    </message>
    <message>
        <source>Plays the levels of &lt;folder&gt; instead of the game&apos;s own.</source>
        <translation>Joue les niveaux de &lt;dossier&gt; au lieu de ceux du jeu.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>Starts every new game at level &lt;number&gt; of the folder instead of level 1. A game begun after level 1 is practice: it does not enter the hall of fame.</source>
        <translation>Commence chaque nouvelle partie au niveau &lt;numéro&gt; du dossier au lieu du niveau 1. Une partie commencée après le niveau 1 est une partie d’entraînement&#xa0;: elle n’entre pas au tableau d’honneur.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>numéro</translation>
    </message>
    <message>
        <source>Starts a new game at once.</source>
        <translation>Commence aussitôt une nouvelle partie.</translation>
    </message>
    <message>
        <source>Makes every game of the run a practice game: none enters a hall of fame. The level editor&apos;s test plays are such games.</source>
        <translation>Fait de chaque partie de la session une partie d’entraînement&#xa0;: aucune n’entre dans un tableau d’honneur. Les essais de l’éditeur de niveaux sont de telles parties.</translation>
    </message>
</context>
<context>
    <name>vmecheck</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... et %n autre.</numerusform>
            <numerusform>... et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>No brick is walled in: every brick can be reached.</source>
        <translation>Aucune brique n’est emmurée&#xa0;: chaque brique peut être atteinte.</translation>
    </message>
    <message>
        <source>Save the level anyway?</source>
        <translation>Enregistrer le niveau quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Play the level anyway?</source>
        <translation>Jouer le niveau quand même&#xa0;?</translation>
    </message>
</context>
<context>
    <name>vmeplay</name>
    <message>
        <source>The game is still running the level: close it to play the level again.</source>
        <translation>Le jeu tourne encore avec le niveau&#xa0;: fermez-le pour rejouer le niveau.</translation>
    </message>
    <message>
        <source>The level has no brick that can be broken, so the game would end as soon as it starts. Place a coloured brick first.</source>
        <translation>Le niveau n’a aucune brique qui puisse être cassée, donc la partie se terminerait dès son début. Placez d’abord une brique de couleur.</translation>
    </message>
    <message>
        <source>The game was not found beside the editor: %1</source>
        <translation>Le jeu est introuvable à côté de l’éditeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>No folder could be made for the level: %1</source>
        <translation>Aucun dossier n’a pu être créé pour le niveau&#xa0;: %1</translation>
    </message>
    <message>
        <source>The level could not be written to %1</source>
        <translation>Le niveau n’a pas pu être écrit dans %1</translation>
    </message>
    <message>
        <source>The game could not be started: %1</source>
        <translation>Le jeu n’a pas pu être lancé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>vmeprocs</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>Erreur JPEG n°&#xa0;%1</translation>
    </message>
    <message>
        <source>the current folder</source>
        <translation>le dossier courant</translation>
    </message>
    <message>
        <source>Picture %1 already beside the level.</source>
        <translation>Image %1 déjà à côté du niveau.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: the game cannot take that name for a picture.</source>
        <translation>Image %1 non copiée&#xa0;: le jeu ne peut pas prendre ce nom pour une image.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: the editor found no such picture to copy.</source>
        <translation>Image %1 non copiée&#xa0;: l’éditeur n’a trouvé aucune image de ce nom à copier.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: %2.</source>
        <translation>Image %1 non copiée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: %1 beside the level is a symbolic link to %2, which leads to no file; no file is made where it points.</source>
        <translation>Image %1 non copiée&#xa0;: %1, à côté du niveau, est un lien symbolique vers %2, qui ne mène à aucun fichier&#xa0;; aucun fichier n’est créé là où il pointe.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: something that is no picture has that name beside the level.</source>
        <translation>Image %1 non copiée&#xa0;: à côté du niveau, quelque chose qui n’est pas une image porte ce nom.</translation>
    </message>
    <message>
        <source>The level&apos;s folder already holds a different %1.
Replace it with the picture you chose?</source>
        <translation>Le dossier du niveau contient déjà un autre fichier %1.
Le remplacer par l’image choisie&#xa0;?</translation>
    </message>
    <message>
        <source>The level&apos;s folder holds %1, a symbolic link to a different picture, %2.
Replace %2 with the picture you chose? The link stays as it is.</source>
        <translation>Le dossier du niveau contient %1, un lien symbolique vers une autre image, %2.
Remplacer %2 par l’image choisie&#xa0;? Le lien reste tel quel.</translation>
    </message>
    <message>
        <source>Picture %1 not copied: the different one beside the level was kept.</source>
        <translation>Image %1 non copiée&#xa0;: l’autre fichier, à côté du niveau, a été gardé.</translation>
    </message>
    <message>
        <source>Picture %1 copied beside the level.</source>
        <translation>Image %1 copiée à côté du niveau.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 enregistré.</translation>
    </message>
    <message>
        <source>Choose a Background Image</source>
        <translation>Choisir une image de fond</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Level Files</source>
        <translation>Fichiers de niveau</translation>
    </message>
    <message>
        <source>Save Level As</source>
        <translation>Enregistrer le niveau sous</translation>
    </message>
    <message>
        <source>Open Level</source>
        <translation>Ouvrir un niveau</translation>
    </message>
    <message>
        <source>The level&apos;s name is too long to be kept whole: the level file would hold %1 bytes, and the game reads level files of at most %2 bytes. Shorten the name.</source>
        <translation>Le nom du niveau est trop long pour être gardé en entier&#xa0;: le fichier de niveau ferait %1 octets, et le jeu lit des fichiers de niveau d’au plus %2 octets. Raccourcissez le nom.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>votre quota disque est épuisé</translation>
    </message>
    <message>
        <source>the file is too large for the disk</source>
        <translation>le fichier est trop gros pour le disque</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n’existe pas</translation>
    </message>
    <message>
        <source>a part of the folder&apos;s path is not a folder</source>
        <translation>une partie du chemin du dossier n’est pas un dossier</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>l’écriture sur le disque a échoué</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>that is not a folder</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads to no file</source>
        <translation>c’est un lien symbolique qui ne mène à aucun fichier</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>un dossier porte ce nom</translation>
    </message>
    <message>
        <source>something that is not a file has that name</source>
        <translation>quelque chose qui n’est pas un fichier porte ce nom</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>Cannot save %1 in %2: %3.</source>
        <translation>Impossible d’enregistrer %1 dans %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Save it in your own level sets folder, %1, instead?</source>
        <translation>L’enregistrer plutôt dans votre propre dossier de séries de niveaux, %1&#xa0;?</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Teal, solid, with a diagonal</source>
        <translation>Bleu canard, solide, avec une diagonale</translation>
    </message>
    <message>
        <source>Teal, solid</source>
        <translation>Bleu canard, solide</translation>
    </message>
    <message>
        <source>Load aborted</source>
        <translation>Chargement interrompu</translation>
    </message>
    <message>
        <source>The picture %1 is named like a level file: the game would take it for a level. Give it another name.</source>
        <translation>L’image %1 porte un nom de fichier de niveau&#xa0;: le jeu la prendrait pour un niveau. Donnez-lui un autre nom.</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels: a background must be %3 x %4 or %3 x %5 pixels.</source>
        <translation>L’image fait %1 x %2 pixels&#xa0;: un fond doit faire %3 x %4 ou %3 x %5 pixels.</translation>
    </message>
    <message>
        <source>Choose the levels folder</source>
        <translation>Choisir le dossier de niveaux</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
</context>
<context>
    <name>vmesets</name>
    <message>
        <source>Set &amp;name:</source>
        <translation>&amp;Nom de la série&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Auteur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Description&#xa0;:</translation>
    </message>
    <message>
        <source>New Level Set</source>
        <translation>Nouvelle série de niveaux</translation>
    </message>
    <message>
        <source>The set is made in your own level sets folder,
%1.</source>
        <translation>La série est créée dans votre propre dossier de séries de niveaux,
%1.</translation>
    </message>
    <message>
        <source>A level set needs a name: no set was made.</source>
        <translation>Une série de niveaux doit avoir un nom&#xa0;: aucune série n’a été créée.</translation>
    </message>
    <message>
        <source>Made the level set &quot;%1&quot; in %2. Save a level to add it to the set.</source>
        <translation>Série de niveaux «&#xa0;%1&#xa0;» créée dans %2. Enregistrez un niveau pour l’ajouter à la série.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Retirer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Levels of %1</source>
        <translation>Niveaux de %1</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 par %2</translation>
    </message>
    <message numerus="yes">
        <source>%n levels or more</source>
        <translation>
            <numerusform>%n niveau ou plus</numerusform>
            <numerusform>%n niveaux ou plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n niveau</numerusform>
            <numerusform>%n niveaux</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No level yet: save a level here to add it to the set.</source>
        <translation>Aucun niveau pour l’instant&#xa0;: enregistrez un niveau ici pour l’ajouter à la série.</translation>
    </message>
    <message>
        <source>Note: %1.</source>
        <translation>Remarque&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Remove %1 from the set? Its file is deleted, and the levels after it move up one place.</source>
        <translation>Retirer %1 de la série&#xa0;? Son fichier est supprimé, et les niveaux suivants remontent d’une place.</translation>
    </message>
    <message>
        <source>Remove %1, &quot;%2&quot;, from the set? Its file is deleted, and the levels after it move up one place.</source>
        <translation>Retirer %1, «&#xa0;%2&#xa0;», de la série&#xa0;? Son fichier est supprimé, et les niveaux suivants remontent d’une place.</translation>
    </message>
    <message>
        <source>It stays in the editor as a level not yet saved.</source>
        <translation>Il reste dans l’éditeur comme un niveau pas encore enregistré.</translation>
    </message>
    <message>
        <source>There is no level set to list yet: make one with File &gt; New Level Set..., or open or save a level of a set.</source>
        <translation>Il n’y a encore aucune série de niveaux à afficher&#xa0;: créez-en une avec Fichier &gt; Nouvelle série de niveaux..., ou ouvrez ou enregistrez un niveau d’une série.</translation>
    </message>
</context>
<context>
    <name>vmeundo</name>
    <message>
        <source>Stamp</source>
        <translation>Pose</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacement</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Peinture</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
</context>
<context>
    <name>vmhelp</name>
    <message>
        <source>1000 bonus points</source>
        <translation>1000 points de bonus</translation>
    </message>
    <message>
        <source>the level is finished at once</source>
        <translation>le niveau est terminé aussitôt</translation>
    </message>
    <message>
        <source>glue paddle: the ball sticks to the paddle until you launch it again</source>
        <translation>raquette collante&#xa0;: la balle reste collée à la raquette jusqu’à ce que vous la relanciez</translation>
    </message>
    <message>
        <source>one more flip (at most 99)</source>
        <translation>un renvoi de plus (99 au plus)</translation>
    </message>
    <message>
        <source>a silver floor line along the bottom bounces the ball back up</source>
        <translation>une ligne de sol argentée tout en bas renvoie la balle vers le haut</translation>
    </message>
    <message>
        <source>a small paddle</source>
        <translation>une petite raquette</translation>
    </message>
    <message>
        <source>a large paddle</source>
        <translation>une grande raquette</translation>
    </message>
    <message>
        <source>Mouse
  Move over the field: the paddle follows.
  Left button: launch the ball.
  Right button: flip the ball (costs one flip).

Keys (Options &gt; Keys... changes them)
</source>
        <translation>Souris
  Déplacez-la sur l’aire de jeu&#xa0;: la raquette suit.
  Bouton gauche&#xa0;: lancer la balle.
  Bouton droit&#xa0;: renvoyer la balle (coûte un renvoi).

Touches (Options &gt; Touches... les change)
</translation>
    </message>
    <message>
        <source>  Ctrl+N: new game.   Ctrl+Q: exit.   F1: this help.

The game pauses by itself when its window loses the keyboard
or is minimised.

Capsules (caught with the paddle):</source>
        <translation>  Ctrl+N&#xa0;: nouvelle partie.   Ctrl+Q&#xa0;: quitter.   F1&#xa0;: cette aide.

Le jeu se met en pause tout seul quand sa fenêtre perd le clavier
ou est réduite.

Capsules (attrapées avec la raquette)&#xa0;:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>A brick-breaking game, with its level editor.

Licence: none. The game is not published under a licence;
all rights are reserved by the Velmora developers.</source>
        <translation>Un jeu de casse-briques, avec son éditeur de niveaux.

Licence&#xa0;: aucune. Le jeu n’est pas publié sous une licence&#xa0;;
tous les droits sont réservés aux développeurs de Velmora.</translation>
    </message>
    <message>
        <source>High scores are not kept: the system names no folder for the game&apos;s data.</source>
        <translation>Les meilleurs scores ne sont pas conservés&#xa0;: le système n’indique aucun dossier pour les données du jeu.</translation>
    </message>
    <message>
        <source>High scores are kept in</source>
        <translation>Les meilleurs scores sont conservés dans</translation>
    </message>
</context>
<context>
    <name>vmkeep</name>
    <message>
        <source>The kept game %1 is damaged or cannot be read, and it could not be set aside (%2). It cannot be resumed.</source>
        <translation>La partie conservée %1 est endommagée ou illisible, et elle n’a pas pu être mise de côté (%2). Elle ne peut pas être reprise.</translation>
    </message>
    <message>
        <source>The kept game %1 was damaged or could not be read, so it cannot be resumed. It has been set aside as %2.</source>
        <translation>La partie conservée %1 était endommagée ou illisible, elle ne peut donc pas être reprise. Elle a été mise de côté sous le nom %2.</translation>
    </message>
    <message>
        <source>There is no data folder to keep it in</source>
        <translation>Il n’y a pas de dossier de données où la conserver</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>End the practice game in progress? Your score of %1 will be lost.</source>
        <translation>Terminer la partie d’entraînement en cours&#xa0;? Votre score de %1 sera perdu.</translation>
    </message>
    <message>
        <source>End the game in progress? Your score of %1 will not be entered.</source>
        <translation>Terminer la partie en cours&#xa0;? Votre score de %1 ne sera pas inscrit.</translation>
    </message>
    <message>
        <source>Quit %1? The game in progress is kept: the next start offers to resume it at the start of level %2, with the score of %3, %4 and %5 you had when that level began. What you did in level %2 since then is lost.</source>
        <translation>Quitter %1&#xa0;? La partie en cours est conservée&#xa0;: au prochain démarrage, vous pourrez la reprendre au début du niveau %2, avec le score de %3, %4 et %5 que vous aviez au début de ce niveau. Ce que vous avez fait depuis dans le niveau %2 est perdu.</translation>
    </message>
    <message numerus="yes">
        <source>%n lives</source>
        <translation>
            <numerusform>%n vie</numerusform>
            <numerusform>%n vies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flips</source>
        <translation>
            <numerusform>%n renvoi</numerusform>
            <numerusform>%n renvois</numerusform>
        </translation>
    </message>
    <message>
        <source>The game in progress could not be kept: %1

Quit all the same? The game will be lost.</source>
        <translation>La partie en cours n’a pas pu être conservée&#xa0;: %1

Quitter quand même&#xa0;? La partie sera perdue.</translation>
    </message>
    <message>
        <source>There is no kept game to resume.</source>
        <translation>Il n’y a pas de partie conservée à reprendre.</translation>
    </message>
    <message>
        <source>The kept game cannot be resumed: %1. The game stays kept until a new game starts.</source>
        <translation>La partie conservée ne peut pas être reprise&#xa0;: %1. Elle reste conservée jusqu’au début d’une nouvelle partie.</translation>
    </message>
    <message>
        <source>The kept game cannot be resumed: the level set &quot;%1&quot; has no level %2 any more. The game stays kept until a new game starts.</source>
        <translation>La partie conservée ne peut pas être reprise&#xa0;: la série de niveaux «&#xa0;%1&#xa0;» n’a plus de niveau %2. Elle reste conservée jusqu’au début d’une nouvelle partie.</translation>
    </message>
    <message>
        <source>Kept game: %1, level %2, score %3. Game &gt; Resume (Ctrl+R) plays on.</source>
        <translation>Partie conservée&#xa0;: %1, niveau %2, score %3. Partie &gt; Reprendre (Ctrl+R) la poursuit.</translation>
    </message>
</context>
<context>
    <name>vmkeys</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>move the paddle left (held)</source>
        <translation>déplacer la raquette à gauche (maintenue)</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>move the paddle right (held)</source>
        <translation>déplacer la raquette à droite (maintenue)</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>launch the ball</source>
        <translation>lancer la balle</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Renvoi</translation>
    </message>
    <message>
        <source>flip the ball (costs one flip)</source>
        <translation>renvoyer la balle (coûte un renvoi)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>pause and resume</source>
        <translation>mettre en pause et reprendre</translation>
    </message>
    <message>
        <source>%1 cannot be a game key: %2</source>
        <translation>%1 ne peut pas être une touche de jeu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Alt opens the menus.</source>
        <translation>Alt ouvre les menus.</translation>
    </message>
    <message>
        <source>Ctrl combinations are the menus&apos; shortcuts.</source>
        <translation>les combinaisons avec Ctrl sont les raccourcis des menus.</translation>
    </message>
    <message>
        <source>the desktop keeps Meta combinations.</source>
        <translation>le bureau se réserve les combinaisons avec Méta.</translation>
    </message>
    <message>
        <source>it opens Help &gt; Controls.</source>
        <translation>elle ouvre Aide &gt; Commandes.</translation>
    </message>
    <message>
        <source>it is Game &gt; Pause.</source>
        <translation>c’est Partie &gt; Pause.</translation>
    </message>
    <message>
        <source>it is Options &gt; Full Screen.</source>
        <translation>c’est Options &gt; Plein écran.</translation>
    </message>
    <message>
        <source>it leaves full screen and closes dialogs.</source>
        <translation>elle quitte le plein écran et ferme les dialogues.</translation>
    </message>
    <message>
        <source>The game cannot tell this key apart from others: choose another.</source>
        <translation>Le jeu ne distingue pas cette touche des autres&#xa0;: choisissez-en une autre.</translation>
    </message>
    <message>
        <source>%1 is already a key for %2.</source>
        <translation>%1 est déjà une touche pour «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source> OR </source>
        <translation> OU </translation>
    </message>
    <message>
        <source>MOUSE, </source>
        <translation>SOURIS, </translation>
    </message>
    <message>
        <source> : MOVE</source>
        <translation> : DÉPLACER</translation>
    </message>
    <message>
        <source>LEFT BUTTON OR </source>
        <translation>BOUTON GAUCHE OU </translation>
    </message>
    <message>
        <source> : LAUNCH</source>
        <translation> : LANCER</translation>
    </message>
    <message>
        <source>RIGHT BUTTON, </source>
        <translation>BOUTON DROIT, </translation>
    </message>
    <message>
        <source> : FLIP</source>
        <translation> : RENVOI</translation>
    </message>
    <message>
        <source> : PAUSE</source>
        <translation> : PAUSE</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>vmlevels</name>
    <message>
        <source>Level %1 of %2</source>
        <translation>Niveau %1 sur %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>par %1</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads out of the levels folder, to %1</source>
        <translation>c’est un lien symbolique qui mène hors du dossier de niveaux, vers %1</translation>
    </message>
</context>
<context>
    <name>vmprogress</name>
    <message>
        <source>Flips: </source>
        <translation>Renv.&#xa0;: </translation>
    </message>
    <message>
        <source>Cannot start a game: the first level, %1, cannot be read: the levels folder %2 cannot be opened (%3).</source>
        <translation>Impossible de commencer une partie&#xa0;: le premier niveau, %1, ne peut pas être lu&#xa0;: le dossier de niveaux %2 ne s’ouvre pas (%3).</translation>
    </message>
    <message>
        <source>Cannot start a game: level %1, %2, cannot be read: the levels folder %3 cannot be opened (%4).</source>
        <translation>Impossible de commencer une partie&#xa0;: le niveau %1, %2, ne peut pas être lu&#xa0;: le dossier de niveaux %3 ne s’ouvre pas (%4).</translation>
    </message>
    <message>
        <source>Cannot start a game: the first level, %1, was not found.</source>
        <translation>Impossible de commencer une partie&#xa0;: le premier niveau, %1, est introuvable.</translation>
    </message>
    <message>
        <source>Cannot start a game: level %1, %2, was not found.</source>
        <translation>Impossible de commencer une partie&#xa0;: le niveau %1, %2, est introuvable.</translation>
    </message>
    <message>
        <source>Congratulations! Last Level Completed!</source>
        <translation>Félicitations&#xa0;! Dernier niveau terminé&#xa0;!</translation>
    </message>
    <message>
        <source>Level Completed!</source>
        <translation>Niveau terminé&#xa0;!</translation>
    </message>
</context>
<context>
    <name>vmscores</name>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>No games in the hall of fame yet.</source>
        <translation>Aucune partie au tableau d’honneur pour l’instant.</translation>
    </message>
    <message>
        <source>The high-score table %1 is damaged or cannot be read, and it could not be set aside (%2). It is left as it is, and no score is kept.</source>
        <translation>La table des meilleurs scores %1 est abîmée ou illisible, et elle n’a pas pu être mise de côté (%2). Elle est laissée telle quelle, et aucun score n’est conservé.</translation>
    </message>
    <message>
        <source>The high-score table %1 was damaged or could not be read. It has been set aside as %2, and a new table is started.</source>
        <translation>La table des meilleurs scores %1 était abîmée ou illisible. Elle a été mise de côté sous le nom %2, et une nouvelle table commence.</translation>
    </message>
    <message>
        <source>it began at level %1</source>
        <translation>elle a commencé au niveau %1</translation>
    </message>
    <message>
        <source>the &quot;.&quot; menu was used</source>
        <translation>le menu «&#xa0;.&#xa0;» a servi</translation>
    </message>
    <message>
        <source>the game was started for practice (--practice)</source>
        <translation>le jeu a été lancé pour l’entraînement (--practice)</translation>
    </message>
    <message>
        <source>This was a practice game</source>
        <translation>C’était une partie d’entraînement</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Practice games are not entered in the hall of fame.</source>
        <translation>Les parties d’entraînement n’entrent pas au tableau d’honneur.</translation>
    </message>
    <message>
        <source>Your score of %1 enters the hall of fame.
Your name:</source>
        <translation>Votre score de %1 entre au tableau d’honneur.
Votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>It has not finished within %1 seconds.

Try again? If not, your score of %2 is not entered.</source>
        <translation>Il n’a pas fini au bout de %1 secondes.

Réessayer&#xa0;? Sinon, votre score de %2 n’est pas inscrit.</translation>
    </message>
    <message>
        <source>The high-score table could not be saved: %1 The table on disk is unchanged, and the game goes on.</source>
        <translation>La table des meilleurs scores n’a pas pu être enregistrée&#xa0;: %1 La table sur le disque est inchangée, et le jeu continue.</translation>
    </message>
    <message>
        <source>Your score of %1 no longer enters the hall of fame: better games were entered while you gave your name.</source>
        <translation>Votre score de %1 n’entre plus au tableau d’honneur&#xa0;: de meilleures parties y ont été inscrites pendant que vous donniez votre nom.</translation>
    </message>
    <message>
        <source>There is no data folder to keep it in</source>
        <translation>Il n’y a aucun dossier de données où la conserver</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Damaged high-score table: %1</source>
        <translation>Table des meilleurs scores abîmée&#xa0;: %1</translation>
    </message>
    <message>
        <source>it does not end a line</source>
        <translation>il ne se termine pas par une fin de ligne</translation>
    </message>
    <message>
        <source>it does not begin with &quot;%1&quot;</source>
        <translation>il ne commence pas par «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the last name used is missing</source>
        <translation>le dernier nom utilisé manque</translation>
    </message>
    <message>
        <source>more than ten entries</source>
        <translation>plus de dix entrées</translation>
    </message>
    <message>
        <source>line 2 is no name</source>
        <translation>la ligne 2 n’est pas un nom</translation>
    </message>
    <message>
        <source>line %1 does not hold four fields</source>
        <translation>la ligne %1 n’a pas quatre champs</translation>
    </message>
    <message>
        <source>line %1: the score or the level is no number above 0</source>
        <translation>ligne %1&#xa0;: le score ou le niveau n’est pas un nombre supérieur à 0</translation>
    </message>
    <message>
        <source>line %1: no date</source>
        <translation>ligne %1&#xa0;: pas de date</translation>
    </message>
    <message>
        <source>line %1: no name</source>
        <translation>ligne %1&#xa0;: pas de nom</translation>
    </message>
    <message>
        <source>line %1 is out of order</source>
        <translation>la ligne %1 n’est pas à sa place</translation>
    </message>
</context>
<context>
    <name>vmsets</name>
    <message>
        <source>Level Sets</source>
        <translation>Séries de niveaux</translation>
    </message>
    <message>
        <source>Choose the level set that New plays. Your own sets are kept in %1, one folder each.</source>
        <translation>Choisissez la série de niveaux que joue «&#xa0;Nouvelle&#xa0;». Vos propres séries sont conservées dans %1, chacune dans un dossier.</translation>
    </message>
    <message>
        <source>your data folder</source>
        <translation>votre dossier de données</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 par %2</translation>
    </message>
    <message>
        <source>Cannot be played: %1</source>
        <translation>Injouable&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n or more levels</source>
        <translation>
            <numerusform>%n niveau ou plus</numerusform>
            <numerusform>%n niveaux ou plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n levels</source>
        <translation>
            <numerusform>%n niveau</numerusform>
            <numerusform>%n niveaux</numerusform>
        </translation>
    </message>
    <message>
        <source>, your best: %1 points, level %2 reached</source>
        <translation>, votre meilleur score&#xa0;: %1 points, niveau %2 atteint</translation>
    </message>
    <message>
        <source>, not played yet</source>
        <translation>, pas encore jouée</translation>
    </message>
    <message>
        <source>the level set &quot;%1&quot; cannot be played: %2</source>
        <translation>la série de niveaux «&#xa0;%1&#xa0;» ne peut pas être jouée&#xa0;: %2</translation>
    </message>
    <message>
        <source>the level set %1 is gone</source>
        <translation>la série de niveaux %1 n’existe plus</translation>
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
        <translation>FIN DE PARTIE</translation>
    </message>
    <message>
        <source>BREAK  EVERY  BRICK</source>
        <translation>BRISEZ  CHAQUE  BRIQUE</translation>
    </message>
    <message>
        <source>Game &gt; New to play</source>
        <translation>Jouer&#xa0;: Partie &gt; Nouvelle</translation>
    </message>
</context>
</TS>
