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
</context>
<context>
    <name>vmSound</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>ERROR: Unable to allocate sound channels - sound disabled</source>
        <translation>ERREUR : impossible d’allouer les canaux audio – son désactivé</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>There is no sound device: nothing can be heard now, but the volumes chosen are kept for the next run.</source>
        <translation>Il n’y a pas de périphérique audio : rien ne peut être entendu pour l’instant, mais les volumes choisis sont conservés pour la prochaine fois.</translation>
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
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>Lives:</source>
        <translation>Vies :</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score :</translation>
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
        <translation>Terminer la partie d’entraînement en cours ? Votre score de %1 sera perdu.</translation>
    </message>
    <message>
        <source>End the game in progress? Your score of %1 will not be entered.</source>
        <translation>Terminer la partie en cours ? Votre score de %1 ne sera pas inscrit.</translation>
    </message>
    <message>
        <source>Quit %1? The game in progress is kept: the next start offers to resume it at the start of level %2, with the score of %3, %4 and %5 you had when that level began. What you did in level %2 since then is lost.</source>
        <translation>Quitter %1 ? La partie en cours est conservée : au prochain démarrage, vous pourrez la reprendre au début du niveau %2, avec le score de %3, %4 et %5 que vous aviez au début de ce niveau. Ce que vous avez fait depuis dans le niveau %2 est perdu.</translation>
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
        <translation>La partie en cours n’a pas pu être conservée : %1

Quitter quand même ? La partie sera perdue.</translation>
    </message>
    <message>
        <source>There is no kept game to resume.</source>
        <translation>Il n’y a pas de partie conservée à reprendre.</translation>
    </message>
    <message>
        <source>The kept game cannot be resumed: %1. The game stays kept until a new game starts.</source>
        <translation>La partie conservée ne peut pas être reprise : %1. Elle reste conservée jusqu’au début d’une nouvelle partie.</translation>
    </message>
    <message>
        <source>The kept game cannot be resumed: the level set &quot;%1&quot; has no level %2 any more. The game stays kept until a new game starts.</source>
        <translation>La partie conservée ne peut pas être reprise : la série de niveaux « %1 » n’a plus de niveau %2. Elle reste conservée jusqu’au début d’une nouvelle partie.</translation>
    </message>
    <message>
        <source>Kept game: %1, level %2, score %3. Game &gt; Resume (Ctrl+R) plays on.</source>
        <translation>Partie conservée : %1, niveau %2, score %3. Partie &gt; Reprendre (Ctrl+R) la poursuit.</translation>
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
        <translation>la série de niveaux « %1 » ne peut pas être jouée : %2</translation>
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
        <translation>PARTIE TERMINÉE</translation>
    </message>
    <message>
        <source>BREAK  EVERY  BRICK</source>
        <translation>BRISEZ  CHAQUE  BRIQUE</translation>
    </message>
    <message>
        <source>Game &gt; New to play</source>
        <translation>Jouer : Partie &gt; Nouvelle</translation>
    </message>
</context>
</TS>
