<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Selected action</source>
        <translation>Action choisie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Choisir l’image</translation>
    </message>
    <message>
        <source>Reset image</source>
        <translation>Image d’origine</translation>
    </message>
    <message>
        <source>Scroll amount</source>
        <translation>Pas de molette</translation>
    </message>
</context>
<context>
    <name>ActionLists</name>
    <message>
        <source>Used actions</source>
        <translation>Actions utilisées</translation>
    </message>
    <message>
        <source>Move action to the other list</source>
        <translation>Déplacer l’action vers l’autre liste</translation>
    </message>
    <message>
        <source>Unused actions</source>
        <translation>Actions inutilisées</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Ajouter une action</translation>
    </message>
    <message>
        <source>Remove action</source>
        <translation>Supprimer l’action</translation>
    </message>
</context>
<context>
    <name>Activators</name>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Activating mouse buttons</source>
        <translation>Boutons de souris déclencheurs</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Activating keyboard keys</source>
        <translation>Touches déclencheuses</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Activating noises</source>
        <translation>Sons déclencheurs</translation>
    </message>
</context>
<context>
    <name>AdvancedOptions</name>
    <message>
        <source>Wait time</source>
        <translation>Temps d’attente</translation>
    </message>
    <message>
        <source>Sleep select time</source>
        <translation>Délai de mise en veille</translation>
    </message>
    <message>
        <source>Default click time</source>
        <translation>Délai du clic par défaut</translation>
    </message>
    <message>
        <source>Repeat time</source>
        <translation>Délai de répétition</translation>
    </message>
    <message>
        <source>Deadzone size</source>
        <translation>Zone de tolérance</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Couleur </translation>
    </message>
    <message>
        <source>Lock Color </source>
        <translation>Couleur de verrouillage </translation>
    </message>
    <message>
        <source>Indicator transparency</source>
        <translation>Transparence du témoin</translation>
    </message>
    <message>
        <source>Indicator border width</source>
        <translation>Bordure du témoin</translation>
    </message>
    <message>
        <source>Border Color </source>
        <translation>Couleur de bordure </translation>
    </message>
    <message>
        <source>Click position color </source>
        <translation>Couleur du point de clic </translation>
    </message>
    <message>
        <source>Wakeup icon edge</source>
        <translation>Bord de l’icône de réveil</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Wakeup position</source>
        <translation>Position de l’icône</translation>
    </message>
    <message>
        <source>Wakeup hide amount</source>
        <translation>Part masquée de l’icône</translation>
    </message>
    <message>
        <source>Disable window preview in taskbar</source>
        <translation>Désactiver les aperçus de la barre des tâches</translation>
    </message>
    <message>
        <source>Device has to be restarted for this setting to take effect</source>
        <translation>Ce réglage prend effet après le redémarrage de l’appareil</translation>
    </message>
    <message>
        <source>Use default left click in:</source>
        <translation>Clic gauche par défaut en&#xa0;:</translation>
    </message>
    <message>
        <source>Hide popup when using default left click in:</source>
        <translation>Masquer le menu avec le clic gauche par défaut en&#xa0;:</translation>
    </message>
    <message>
        <source>Standard mode</source>
        <translation>Mode standard</translation>
    </message>
    <message>
        <source>Fullscreen write mode</source>
        <translation>Mode écriture plein écran</translation>
    </message>
    <message>
        <source>Popup display settings</source>
        <translation>Affichage du menu</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Taille des icônes</translation>
    </message>
    <message>
        <source>Displayed actions</source>
        <translation>Actions affichées</translation>
    </message>
    <message>
        <source>Initially displayed</source>
        <translation>Affichée en premier</translation>
    </message>
</context>
<context>
    <name>Alarm</name>
    <message>
        <source>no message set</source>
        <translation>aucun message défini</translation>
    </message>
</context>
<context>
    <name>AlarmActuatorPanel</name>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Stop alarm</source>
        <translation>Arrêter l’alarme</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Time within which a second press stops the alarm</source>
        <translation>Délai pendant lequel un second appui arrête l’alarme</translation>
    </message>
</context>
<context>
    <name>AlarmSettings</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume of alarm sound</source>
        <translation>Volume du son de l’alarme</translation>
    </message>
    <message>
        <source>Use sound file</source>
        <translation>Utiliser un fichier son</translation>
    </message>
    <message>
        <source>Used sound</source>
        <translation>Son utilisé</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>En continu</translation>
    </message>
    <message>
        <source>Limited times</source>
        <translation>Nombre limité</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Répétitions</translation>
    </message>
    <message>
        <source>Use message</source>
        <translation>Utiliser un message</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>AlarmWindow</name>
    <message>
        <source>Alarm window</source>
        <translation>Fenêtre d’alarme</translation>
    </message>
    <message>
        <source>Stop alarm</source>
        <translation>Arrêter l’alarme</translation>
    </message>
    <message>
        <source>Press again to stop</source>
        <translation>Appuyez à nouveau pour arrêter</translation>
    </message>
</context>
<context>
    <name>AllInOneActuatorPanel</name>
    <message>
        <source>All in one</source>
        <translation>Tout-en-un</translation>
    </message>
    <message>
        <source>All-in-one</source>
        <translation>Tout-en-un</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Raccourci clavier</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Pilotage</translation>
    </message>
    <message>
        <source>Clear picture</source>
        <translation>Effacer l’image</translation>
    </message>
    <message>
        <source>Clear name</source>
        <translation>Effacer le nom</translation>
    </message>
</context>
<context>
    <name>AnnouncingInputListener</name>
    <message>
        <source>Started listening input</source>
        <translation>Écoute des entrées activée</translation>
    </message>
    <message>
        <source>Stopped listening input</source>
        <translation>Écoute des entrées arrêtée</translation>
    </message>
</context>
<context>
    <name>AppearanceSettings</name>
    <message>
        <source>Appearance settings</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 lignes</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Reset colors</source>
        <translation>Rétablir les couleurs</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Could not create mutex.</source>
        <translation>Impossible de créer le mutex.</translation>
    </message>
    <message>
        <source>Application is already running.</source>
        <translation>L’application est déjà ouverte.</translation>
    </message>
    <message>
        <source>Startup minimized</source>
        <translation>Démarrer en mode réduit</translation>
    </message>
    <message>
        <source>Press button &lt;identifier&gt;</source>
        <translation>Appuyer sur le contacteur &lt;identifier&gt;</translation>
    </message>
    <message>
        <source>Perform &lt;function&gt; of button</source>
        <translation>Exécuter la fonction &lt;function&gt; du contacteur</translation>
    </message>
    <message>
        <source>Use &lt;target&gt; of button funktion</source>
        <translation>Utiliser la cible &lt;target&gt; de la fonction du contacteur</translation>
    </message>
</context>
<context>
    <name>AutoClicker</name>
    <message>
        <source>Release</source>
        <translation>Relâcher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AutoClickerPage</name>
    <message>
        <source>Auto clicker</source>
        <translation>Clic auto</translation>
    </message>
    <message>
        <source>Use auto clicker</source>
        <translation>Utiliser le clic automatique</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Hide advanced options</source>
        <translation>Masquer les options avancées</translation>
    </message>
    <message>
        <source>Show advanced options</source>
        <translation>Afficher les options avancées</translation>
    </message>
</context>
<context>
    <name>BJCommandRows</name>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Command to be send to PerseoCmd.exe. This can be found from BJ Control software</source>
        <translation>Commande envoyée à PerseoCmd.exe. Elle figure dans le logiciel BJ Control</translation>
    </message>
</context>
<context>
    <name>BindableSlider</name>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Use global setting</source>
        <translation>Utiliser le réglage général</translation>
    </message>
</context>
<context>
    <name>Button</name>
    <message>
        <source>Button</source>
        <translation>Contacteur</translation>
    </message>
</context>
<context>
    <name>ButtonTitle</name>
    <message>
        <source>Remove button?</source>
        <translation>Supprimer le contacteur&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Press to rename this button</source>
        <translation>Cliquez pour renommer ce contacteur</translation>
    </message>
    <message>
        <source>General settings for this button</source>
        <translation>Réglages généraux de ce contacteur</translation>
    </message>
    <message>
        <source>Remove this button</source>
        <translation>Supprimer ce contacteur</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>New empty button</source>
        <translation>Nouveau contacteur</translation>
    </message>
    <message>
        <source>Add button with no activating device</source>
        <translation>Ajouter un contacteur sans appareil déclencheur</translation>
    </message>
    <message>
        <source>Capturing input:</source>
        <translation>Écoute des entrées&#xa0;:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Listen mouse buttons</source>
        <translation>Écouter les boutons de la souris</translation>
    </message>
    <message>
        <source>Mouse buttons activate the switches</source>
        <translation>Les boutons de la souris déclenchent les contacteurs</translation>
    </message>
    <message>
        <source>Listen keyboard keys</source>
        <translation>Écouter les touches du clavier</translation>
    </message>
    <message>
        <source>Keyboard keys activate the switches</source>
        <translation>Les touches du clavier déclenchent les contacteurs</translation>
    </message>
    <message>
        <source>Delays for new buttons</source>
        <translation>Délais des nouveaux contacteurs</translation>
    </message>
    <message>
        <source>Press delay</source>
        <translation>Délai d’appui</translation>
    </message>
    <message>
        <source>Repeat delay</source>
        <translation>Délai de répétition</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Défilement</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>First step delay</source>
        <translation>Délai du premier pas</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Répétitions</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Taille des icônes</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Iconsize in scanning</source>
        <translation>Taille des icônes pendant le défilement</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>points</source>
        <translation>pt</translation>
    </message>
</context>
<context>
    <name>ButtonsPanel</name>
    <message>
        <source>Accept new buttons</source>
        <translation>Accepter les nouveaux contacteurs</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Select a model and press start.</source>
        <translation>Choisissez un modèle et lancez l’enregistrement.</translation>
    </message>
    <message>
        <source>Give a noise that should pass</source>
        <translation>Faites un son qui doit être accepté</translation>
    </message>
    <message>
        <source>Give a noise that should not pass</source>
        <translation>Faites un son qui doit être refusé</translation>
    </message>
    <message>
        <source>Test %1/%2</source>
        <translation>Test %1/%2</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Start automatic noise model calibration</source>
        <translation>Démarrer le calibrage automatique du modèle sonore</translation>
    </message>
    <message>
        <source>Start recording a sample</source>
        <translation>Commencer à enregistrer un échantillon</translation>
    </message>
    <message>
        <source>Abort test</source>
        <translation>Interrompre le test</translation>
    </message>
    <message>
        <source>Abort automatic noise model calibration</source>
        <translation>Interrompre le calibrage automatique du modèle sonore</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop recording a sample</source>
        <translation>Arrêter l’enregistrement de l’échantillon</translation>
    </message>
    <message>
        <source>Rerecord</source>
        <translation>Réenregistrer</translation>
    </message>
    <message>
        <source>Rerecord last sample</source>
        <translation>Réenregistrer le dernier échantillon</translation>
    </message>
    <message>
        <source>Try to improve</source>
        <translation>Améliorer</translation>
    </message>
    <message>
        <source>Try to improve model with further samples</source>
        <translation>Essayer d’améliorer le modèle avec d’autres échantillons</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Use current settings</source>
        <translation>Utiliser les réglages actuels</translation>
    </message>
    <message>
        <source>No voice detected. Redoing the test.</source>
        <translation>Aucun son détecté. Le test recommence.</translation>
    </message>
    <message>
        <source>Error performing calibration.</source>
        <translation>Erreur lors du calibrage.</translation>
    </message>
    <message>
        <source>%1 of %2 tests passed. There were %3 false negatives and %4 false positives.</source>
        <translation>Tests réussis&#xa0;: %1 sur %2. Refusés à tort&#xa0;: %3, acceptés à tort&#xa0;: %4.</translation>
    </message>
</context>
<context>
    <name>CellFunctions</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>ClickMode</name>
    <message>
        <source>Left click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Double-clic</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Clic du milieu</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Maintenir</translation>
    </message>
    <message>
        <source>Wheel up</source>
        <translation>Molette vers le haut</translation>
    </message>
    <message>
        <source>Wheel down</source>
        <translation>Molette vers le bas</translation>
    </message>
    <message>
        <source>Clickable objects</source>
        <translation>Objets cliquables</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Wheel amnt</source>
        <translation>Crans de molette</translation>
    </message>
    <message>
        <source>Notches that the wheel turns at a time</source>
        <translation>Nombre de crans dont la molette tourne à chaque fois</translation>
    </message>
</context>
<context>
    <name>ClickTypeModel</name>
    <message>
        <source>New action</source>
        <translation>Nouvelle action</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droit</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Glisser</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Switch program</source>
        <translation>Changer d’application</translation>
    </message>
    <message>
        <source>Toggle default click</source>
        <translation>Clic par défaut oui/non</translation>
    </message>
    <message>
        <source>Open full screen</source>
        <translation>Ouvrir le plein écran</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Raccourci clavier</translation>
    </message>
    <message>
        <source>Center cursor</source>
        <translation>Centrer le pointeur</translation>
    </message>
</context>
<context>
    <name>ColorChooser</name>
    <message>
        <source>Choose a color</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>ColorsPage</name>
    <message>
        <source>Scanning</source>
        <translation>Défilement</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Used color theme</source>
        <translation>Thème de couleurs utilisé</translation>
    </message>
    <message>
        <source>Window color</source>
        <translation>Couleur de la fenêtre</translation>
    </message>
    <message>
        <source>Background color of the window</source>
        <translation>Couleur de fond de la fenêtre</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Fill color of items</source>
        <translation>Couleur de fond des éléments</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Color of text in windows</source>
        <translation>Couleur du texte dans les fenêtres</translation>
    </message>
    <message>
        <source>Target border color</source>
        <translation>Bordure de la cible</translation>
    </message>
    <message>
        <source>Border color of currently selected scanning target</source>
        <translation>Couleur de bordure de la cible actuelle du défilement</translation>
    </message>
    <message>
        <source>Target fill color </source>
        <translation>Fond de la cible </translation>
    </message>
    <message>
        <source>Fill color of currently selected scanning target</source>
        <translation>Couleur de fond de la cible actuelle du défilement</translation>
    </message>
    <message>
        <source>Target locked fill color </source>
        <translation>Fond de la cible verrouillée </translation>
    </message>
    <message>
        <source>Color of currently targeted but not selected scanning item</source>
        <translation>Couleur de l’élément ciblé mais pas encore choisi</translation>
    </message>
    <message>
        <source>Category fill color </source>
        <translation>Fond des catégories </translation>
    </message>
    <message>
        <source>Fill of category item</source>
        <translation>Couleur de fond d’une catégorie</translation>
    </message>
</context>
<context>
    <name>CommunicatorActuatorPanel</name>
    <message>
        <source>Communicator</source>
        <translation>Communicateur</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Remove text on speak</source>
        <translation>Effacer le texte après lecture</translation>
    </message>
    <message>
        <source>Show alarm button</source>
        <translation>Afficher le bouton d’alarme</translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>ConfigDurationSlider</name>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>ConfirmRow</name>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ContentSettings</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Cursor, Select back</source>
        <translation>Curseur, sélectionner en arrière</translation>
    </message>
    <message>
        <source>Cursor, Select forward</source>
        <translation>Curseur, sélectionner en avant</translation>
    </message>
    <message>
        <source>Cursor, Select line</source>
        <translation>Curseur, sélectionner la ligne</translation>
    </message>
    <message>
        <source>Cursor, Clear selection</source>
        <translation>Curseur, désélectionner</translation>
    </message>
    <message>
        <source>Window, Cut</source>
        <translation>Fenêtre, couper</translation>
    </message>
    <message>
        <source>Window, Copy</source>
        <translation>Fenêtre, copier</translation>
    </message>
    <message>
        <source>Window, Paste</source>
        <translation>Fenêtre, coller</translation>
    </message>
    <message>
        <source>Window, Undo</source>
        <translation>Fenêtre, annuler</translation>
    </message>
    <message>
        <source>Window, Redo</source>
        <translation>Fenêtre, rétablir</translation>
    </message>
    <message>
        <source>Window, Maximize</source>
        <translation>Fenêtre, agrandir</translation>
    </message>
    <message>
        <source>Window, Minimize</source>
        <translation>Fenêtre, réduire</translation>
    </message>
    <message>
        <source>Window, Restore</source>
        <translation>Fenêtre, restaurer</translation>
    </message>
    <message>
        <source>Window, Close</source>
        <translation>Fenêtre, fermer</translation>
    </message>
    <message>
        <source>Window, Show desktop</source>
        <translation>Fenêtre, afficher le bureau</translation>
    </message>
    <message>
        <source>Content settings</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <source>Alt key</source>
        <translation>Autre touche</translation>
    </message>
    <message>
        <source>Alt Unicode</source>
        <translation>Autre Unicode</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Dire</translation>
    </message>
    <message>
        <source>Keep open in communicator</source>
        <translation>Garder ouvert dans le communicateur</translation>
    </message>
</context>
<context>
    <name>CooldownSlider</name>
    <message>
        <source>Press cooldown</source>
        <translation>Pause après un appui</translation>
    </message>
</context>
<context>
    <name>DeviceActuatorPanel</name>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Environmental control</source>
        <translation>Contrôle d’environnement</translation>
    </message>
</context>
<context>
    <name>DeviceCyclingWindow</name>
    <message>
        <source>Device cycles</source>
        <translation>Cycles de l’appareil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DeviceImageChooser</name>
    <message>
        <source>Device image</source>
        <translation>Image de l’appareil</translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <source>Eldat</source>
        <translation>Eldat</translation>
    </message>
    <message>
        <source>Tellstick offline</source>
        <translation>Tellstick hors ligne</translation>
    </message>
    <message>
        <source>Tellstick Live!</source>
        <translation>Tellstick Live!</translation>
    </message>
    <message>
        <source>BJ Control</source>
        <translation>BJ Control</translation>
    </message>
    <message>
        <source>IrTrans</source>
        <translation>IrTrans</translation>
    </message>
    <message>
        <source>HouseMate z-wave</source>
        <translation>HouseMate Z-Wave</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Autoriser</translation>
    </message>
</context>
<context>
    <name>DeviceRows</name>
    <message>
        <source>Closing..</source>
        <translation>Fermeture…</translation>
    </message>
    <message>
        <source>USB device name</source>
        <translation>Nom de l’appareil USB</translation>
    </message>
    <message>
        <source>Device GUID</source>
        <translation>GUID de l’appareil</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Erreur de communication</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fermé</translation>
    </message>
</context>
<context>
    <name>DeviceSection</name>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Find devices</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Seek available devices such as Easywave receiver or Tellstick</source>
        <translation>Rechercher les appareils disponibles, comme un récepteur Easywave ou un Tellstick</translation>
    </message>
    <message>
        <source>Closing..</source>
        <translation>Fermeture…</translation>
    </message>
    <message>
        <source>device mac</source>
        <translation>adresse MAC</translation>
    </message>
    <message>
        <source>device address</source>
        <translation>adresse de l’appareil</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>using</source>
        <translation>via</translation>
    </message>
</context>
<context>
    <name>DeviceSelection</name>
    <message>
        <source>Selection done</source>
        <translation>Sélection terminée</translation>
    </message>
    <message>
        <source>Select devices</source>
        <translation>Choisir les appareils</translation>
    </message>
    <message>
        <source>Send signal</source>
        <translation>Envoyer le signal</translation>
    </message>
</context>
<context>
    <name>DurationSlider</name>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>DwellPopup</name>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
</context>
<context>
    <name>DwellTimes</name>
    <message>
        <source>Slowest</source>
        <translation>Très lente</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Très rapide</translation>
    </message>
</context>
<context>
    <name>EldatDevice</name>
    <message>
        <source>Device not found</source>
        <translation>Appareil introuvable</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Indifférent</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Aucun appareil</translation>
    </message>
    <message>
        <source>Requested device not found.</source>
        <translation>L’appareil demandé est introuvable.</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>Device open</source>
        <translation>Appareil connecté</translation>
    </message>
</context>
<context>
    <name>EnvironmentPage</name>
    <message>
        <source>Housemate Z-Wave controller</source>
        <translation>Contrôleur Z-Wave HouseMate</translation>
    </message>
    <message>
        <source>BJ Control</source>
        <translation>BJ Control</translation>
    </message>
    <message>
        <source>PerseoCmd.exe location:</source>
        <translation>Emplacement de PerseoCmd.exe&#xa0;:</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Set location of PerseoCmd.exe</source>
        <translation>Définir l’emplacement de PerseoCmd.exe</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Execute this device</source>
        <translation>Actionner cet appareil</translation>
    </message>
    <message>
        <source>No command available</source>
        <translation>Aucune commande disponible</translation>
    </message>
</context>
<context>
    <name>ExitCodeRows</name>
    <message>
        <source>Needs exit code</source>
        <translation>Exiger un code de sortie</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Show shut down</source>
        <translation>Afficher l’arrêt de l’ordinateur</translation>
    </message>
</context>
<context>
    <name>FavoriteActuatorPanel</name>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Add some favorites</source>
        <translation>Ajoutez des favoris</translation>
    </message>
    <message>
        <source>Open favorites folder</source>
        <translation>Ouvrir le dossier des favoris</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Choose a file</source>
        <translation>Choisir un fichier</translation>
    </message>
</context>
<context>
    <name>FullScreenGrid</name>
    <message>
        <source>Communicator scanning</source>
        <translation>Défilement du communicateur</translation>
    </message>
</context>
<context>
    <name>FullScreenMode</name>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
</context>
<context>
    <name>FullscreenPage</name>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulaire</translation>
    </message>
    <message>
        <source>Vocabulary focusing</source>
        <translation>Tri du vocabulaire</translation>
    </message>
    <message>
        <source>How fast unused words are removed from the vocabulary</source>
        <translation>Vitesse à laquelle les mots inutilisés sont retirés du vocabulaire</translation>
    </message>
    <message>
        <source>no focusing</source>
        <translation>aucun tri</translation>
    </message>
    <message>
        <source>very slow</source>
        <translation>très lent</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lent</translation>
    </message>
    <message>
        <source>average</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>very fast</source>
        <translation>très rapide</translation>
    </message>
    <message>
        <source>Focusing threshold</source>
        <translation>Seuil de tri</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>lignes</translation>
    </message>
    <message>
        <source>Number of lines that need to be spoken before unused words can be removed from vocabulary</source>
        <translation>Nombre de lignes à prononcer avant que les mots inutilisés puissent être retirés du vocabulaire</translation>
    </message>
    <message>
        <source>Edit phrases</source>
        <translation>Modifier les phrases</translation>
    </message>
    <message>
        <source>Edit available phrases</source>
        <translation>Modifier les phrases disponibles</translation>
    </message>
    <message>
        <source>Reset vocabulary: </source>
        <translation>Réinitialiser le vocabulaire&#xa0;: </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>reset vocabulary</source>
        <translation>Réinitialiser le vocabulaire</translation>
    </message>
    <message>
        <source>Reset fullscreen vocabulary</source>
        <translation>Réinitialiser le vocabulaire du plein écran</translation>
    </message>
    <message>
        <source>Fullscreen settings</source>
        <translation>Réglages du plein écran</translation>
    </message>
    <message>
        <source>Remove text on speak</source>
        <translation>Effacer le texte après lecture</translation>
    </message>
    <message>
        <source>Press selects</source>
        <translation>Sélectionner dès l’appui</translation>
    </message>
    <message>
        <source>Fullscreen alarm</source>
        <translation>Alarme en plein écran</translation>
    </message>
    <message>
        <source>Show alarm button</source>
        <translation>Afficher le bouton d’alarme</translation>
    </message>
</context>
<context>
    <name>GameControllers</name>
    <message>
        <source>DirectInput error</source>
        <translation>Erreur DirectInput</translation>
    </message>
    <message>
        <source>An error ocurred.</source>
        <translation>Une erreur s’est produite.</translation>
    </message>
</context>
<context>
    <name>GatewayChooser</name>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>Gateway which to send signal throught</source>
        <translation>Passerelle par laquelle le signal est envoyé</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Delays</source>
        <translation>Délais</translation>
    </message>
    <message>
        <source>Press delay</source>
        <translation>Délai d’appui</translation>
    </message>
    <message>
        <source>No repeats</source>
        <translation>Sans répétition</translation>
    </message>
    <message>
        <source>Repeat delay</source>
        <translation>Délai de répétition</translation>
    </message>
    <message>
        <source>Press sound</source>
        <translation>Son d’appui</translation>
    </message>
    <message>
        <source>Sound when button is pressed</source>
        <translation>Son émis à l’appui sur le contacteur</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Aucun son</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Machine à écrire</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Creux</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Used sound</source>
        <translation>Son utilisé</translation>
    </message>
    <message>
        <source>set</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Set custom press sound for button</source>
        <translation>Choisir un son d’appui personnalisé pour le contacteur</translation>
    </message>
    <message>
        <source>Press button</source>
        <translation>Appuyer sur le contacteur</translation>
    </message>
    <message>
        <source>Use function</source>
        <translation>Utiliser la fonction</translation>
    </message>
    <message>
        <source>Activators</source>
        <translation>Déclencheurs</translation>
    </message>
</context>
<context>
    <name>GridSettings</name>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Long press selects key</source>
        <translation>L’appui long choisit la touche</translation>
    </message>
    <message>
        <source>Long press changes scanning direction</source>
        <translation>L’appui long change le sens du défilement</translation>
    </message>
</context>
<context>
    <name>GridStepping</name>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
</context>
<context>
    <name>HotKeyActuatorPanel</name>
    <message>
        <source>Hotkey</source>
        <translation>Raccourci clavier</translation>
    </message>
    <message>
        <source>Name of the hotkey</source>
        <translation>Nom du raccourci clavier</translation>
    </message>
    <message>
        <source>Add hotkey to scanning list</source>
        <translation>Ajouter le raccourci à la liste de défilement</translation>
    </message>
</context>
<context>
    <name>HotkeyActionRows</name>
    <message>
        <source>Predefined</source>
        <translation>Prédéfini</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Modificateurs</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Répétitions</translation>
    </message>
</context>
<context>
    <name>HotkeyEditor</name>
    <message>
        <source>Preset hotkeys</source>
        <translation>Raccourcis prédéfinis</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Keypress to send.</source>
        <translation>Touche à envoyer.</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
</context>
<context>
    <name>HotkeysModel</name>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Afficher le bureau</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Close tab</source>
        <translation>Fermer l’onglet</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Nouvel onglet</translation>
    </message>
    <message>
        <source>Undo close tab</source>
        <translation>Rouvrir l’onglet fermé</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Monter le son</translation>
    </message>
    <message>
        <source>VolumeUp</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Baisser le son</translation>
    </message>
    <message>
        <source>VolumeDown</source>
        <translation>Volume -</translation>
    </message>
    <message>
        <source>Volume mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>VolumeMute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/pause</translation>
    </message>
    <message>
        <source>MediaTogglePlayPause</source>
        <translation>Lecture/pause</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Open browser</source>
        <translation>Ouvrir le navigateur</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Page d’accueil</translation>
    </message>
    <message>
        <source>Open mail</source>
        <translation>Ouvrir la messagerie</translation>
    </message>
    <message>
        <source>LaunchMail</source>
        <translation>Messagerie</translation>
    </message>
    <message>
        <source>Window to left</source>
        <translation>Fenêtre à gauche</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Window to right</source>
        <translation>Fenêtre à droite</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Window to up</source>
        <translation>Fenêtre en haut</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Window to down</source>
        <translation>Fenêtre en bas</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Close magnifier</source>
        <translation>Fermer la loupe</translation>
    </message>
</context>
<context>
    <name>ImageStepDialog</name>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
</context>
<context>
    <name>InfraredRows</name>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>learnCommand</source>
        <translation>Apprendre</translation>
    </message>
    <message>
        <source>Learn an IR command</source>
        <translation>Apprendre une commande infrarouge</translation>
    </message>
    <message>
        <source>Has command</source>
        <translation>Commande apprise</translation>
    </message>
</context>
<context>
    <name>InputRows</name>
    <message>
        <source>press selects</source>
        <translation>Sélectionner dès l’appui</translation>
    </message>
    <message>
        <source>Uppercase mode</source>
        <translation>Majuscules uniquement</translation>
    </message>
    <message>
        <source>Launch in phrase mode</source>
        <translation>Démarrer en mode phrases</translation>
    </message>
</context>
<context>
    <name>KeyActivators</name>
    <message>
        <source>Keypress to send.</source>
        <translation>Touche à envoyer.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove this key</source>
        <translation>Supprimer cette touche</translation>
    </message>
</context>
<context>
    <name>KeyActuatorPanel</name>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
</context>
<context>
    <name>KeyField</name>
    <message>
        <source>Press a key</source>
        <translation>Appuyez sur une touche</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Exclamation point</source>
        <translation>Point d’exclamation</translation>
    </message>
    <message>
        <source>Double quote</source>
        <translation>Guillemet</translation>
    </message>
    <message>
        <source>Number sign</source>
        <translation>Dièse</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Parenthèse ouvrante</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Parenthèse fermante</translation>
    </message>
    <message>
        <source>Left bracket</source>
        <translation>Crochet ouvrant</translation>
    </message>
    <message>
        <source>Right bracket</source>
        <translation>Crochet fermant</translation>
    </message>
    <message>
        <source>Ascii circum</source>
        <translation>Accent circonflexe</translation>
    </message>
    <message>
        <source>Left quote</source>
        <translation>Accent grave</translation>
    </message>
    <message>
        <source>Left brace</source>
        <translation>Accolade ouvrante</translation>
    </message>
    <message>
        <source>Right brace</source>
        <translation>Accolade fermante</translation>
    </message>
    <message>
        <source>Ascii tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <source>No break space</source>
        <translation>Espace insécable</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impr. écran</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>PageUp</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>PageDown</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Méta</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>CapsLock</source>
        <translation>Verr. maj.</translation>
    </message>
    <message>
        <source>NumLock</source>
        <translation>Verr. num.</translation>
    </message>
    <message>
        <source>ScrollLock</source>
        <translation>Arrêt défil.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pour cent</translation>
    </message>
    <message>
        <source>Ampersand</source>
        <translation>Esperluette</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apostrophe</translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation>Astérisque</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Barre oblique</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Deux-points</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Inférieur à</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Greater</source>
        <translation>Supérieur à</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Point d’interrogation</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Arobase</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Barre oblique inverse</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Tiret bas</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barre verticale</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Page d’accueil</translation>
    </message>
    <message>
        <source>VolumeDown</source>
        <translation>Volume -</translation>
    </message>
    <message>
        <source>VolumeMute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>VolumeUp</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>MediaPlay</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>MediaStop</source>
        <translation>Arrêt de la lecture</translation>
    </message>
    <message>
        <source>MediaPrevious</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>MediaNext</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>LaunchMail</source>
        <translation>Messagerie</translation>
    </message>
    <message>
        <source>Backtab</source>
        <translation>Maj+Tabulation</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>Syst</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>F13</source>
        <translation>F13</translation>
    </message>
    <message>
        <source>F14</source>
        <translation>F14</translation>
    </message>
    <message>
        <source>F15</source>
        <translation>F15</translation>
    </message>
    <message>
        <source>F16</source>
        <translation>F16</translation>
    </message>
    <message>
        <source>F17</source>
        <translation>F17</translation>
    </message>
    <message>
        <source>F18</source>
        <translation>F18</translation>
    </message>
    <message>
        <source>F19</source>
        <translation>F19</translation>
    </message>
    <message>
        <source>F20</source>
        <translation>F20</translation>
    </message>
    <message>
        <source>F21</source>
        <translation>F21</translation>
    </message>
    <message>
        <source>F22</source>
        <translation>F22</translation>
    </message>
    <message>
        <source>F23</source>
        <translation>F23</translation>
    </message>
    <message>
        <source>F24</source>
        <translation>F24</translation>
    </message>
    <message>
        <source>F25</source>
        <translation>F25</translation>
    </message>
    <message>
        <source>F26</source>
        <translation>F26</translation>
    </message>
    <message>
        <source>F27</source>
        <translation>F27</translation>
    </message>
    <message>
        <source>F28</source>
        <translation>F28</translation>
    </message>
    <message>
        <source>F29</source>
        <translation>F29</translation>
    </message>
    <message>
        <source>F30</source>
        <translation>F30</translation>
    </message>
    <message>
        <source>F31</source>
        <translation>F31</translation>
    </message>
    <message>
        <source>F32</source>
        <translation>F32</translation>
    </message>
    <message>
        <source>F33</source>
        <translation>F33</translation>
    </message>
    <message>
        <source>F34</source>
        <translation>F34</translation>
    </message>
    <message>
        <source>F35</source>
        <translation>F35</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>exclamdown</source>
        <translation>Point d’exclamation inversé</translation>
    </message>
    <message>
        <source>cent</source>
        <translation>Cent</translation>
    </message>
    <message>
        <source>sterling</source>
        <translation>Livre sterling</translation>
    </message>
    <message>
        <source>currency</source>
        <translation>Symbole monétaire</translation>
    </message>
    <message>
        <source>yen</source>
        <translation>Yen</translation>
    </message>
    <message>
        <source>brokenbar</source>
        <translation>Barre verticale discontinue</translation>
    </message>
    <message>
        <source>section</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>diaeresis</source>
        <translation>Tréma</translation>
    </message>
    <message>
        <source>copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>ordfeminine</source>
        <translation>Indicateur ordinal féminin</translation>
    </message>
    <message>
        <source>guillemotleft</source>
        <translation>Guillemet ouvrant</translation>
    </message>
    <message>
        <source>notsign</source>
        <translation>Signe de négation</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>Trait d’union conditionnel</translation>
    </message>
    <message>
        <source>registered</source>
        <translation>Marque déposée</translation>
    </message>
    <message>
        <source>macron</source>
        <translation>Macron</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>Degré</translation>
    </message>
    <message>
        <source>plusminus</source>
        <translation>Plus-moins</translation>
    </message>
    <message>
        <source>twosuperior</source>
        <translation>Exposant 2</translation>
    </message>
    <message>
        <source>threesuperior</source>
        <translation>Exposant 3</translation>
    </message>
    <message>
        <source>acute</source>
        <translation>Accent aigu</translation>
    </message>
    <message>
        <source>mu</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>paragraph</source>
        <translation>Pied-de-mouche</translation>
    </message>
    <message>
        <source>periodcentered</source>
        <translation>Point médian</translation>
    </message>
    <message>
        <source>cedilla</source>
        <translation>Cédille</translation>
    </message>
    <message>
        <source>onesuperior</source>
        <translation>Exposant 1</translation>
    </message>
    <message>
        <source>masculine</source>
        <translation>Indicateur ordinal masculin</translation>
    </message>
    <message>
        <source>guillemotright</source>
        <translation>Guillemet fermant</translation>
    </message>
    <message>
        <source>onequarter</source>
        <translation>Un quart</translation>
    </message>
    <message>
        <source>onehalf</source>
        <translation>Un demi</translation>
    </message>
    <message>
        <source>threequarters</source>
        <translation>Trois quarts</translation>
    </message>
    <message>
        <source>questiondown</source>
        <translation>Point d’interrogation inversé</translation>
    </message>
    <message>
        <source>Agrave</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Aacute</source>
        <translation>Á</translation>
    </message>
    <message>
        <source>Acircumflex</source>
        <translation>Â</translation>
    </message>
    <message>
        <source>Atilde</source>
        <translation>Ã</translation>
    </message>
    <message>
        <source>Adiaeresis</source>
        <translation>Ä</translation>
    </message>
    <message>
        <source>Aring</source>
        <translation>Å</translation>
    </message>
    <message>
        <source>AE</source>
        <translation>Æ</translation>
    </message>
    <message>
        <source>Ccedilla</source>
        <translation>Ç</translation>
    </message>
    <message>
        <source>Egrave</source>
        <translation>È</translation>
    </message>
    <message>
        <source>Eacute</source>
        <translation>É</translation>
    </message>
    <message>
        <source>Ecircumflex</source>
        <translation>Ê</translation>
    </message>
    <message>
        <source>Ediaeresis</source>
        <translation>Ë</translation>
    </message>
    <message>
        <source>Igrave</source>
        <translation>Ì</translation>
    </message>
    <message>
        <source>Iacute</source>
        <translation>Í</translation>
    </message>
    <message>
        <source>Icircumflex</source>
        <translation>Î</translation>
    </message>
    <message>
        <source>Idiaeresis</source>
        <translation>Ï</translation>
    </message>
    <message>
        <source>ETH</source>
        <translation>Ð</translation>
    </message>
    <message>
        <source>Ntilde</source>
        <translation>Ñ</translation>
    </message>
    <message>
        <source>Ograve</source>
        <translation>Ò</translation>
    </message>
    <message>
        <source>Oacute</source>
        <translation>Ó</translation>
    </message>
    <message>
        <source>Ocircumflex</source>
        <translation>Ô</translation>
    </message>
    <message>
        <source>Otilde</source>
        <translation>Õ</translation>
    </message>
    <message>
        <source>Odiaeresis</source>
        <translation>Ö</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>Signe de multiplication</translation>
    </message>
    <message>
        <source>Ooblique</source>
        <translation>Ø</translation>
    </message>
    <message>
        <source>Ugrave</source>
        <translation>Ù</translation>
    </message>
    <message>
        <source>Uacute</source>
        <translation>Ú</translation>
    </message>
    <message>
        <source>Ucircumflex</source>
        <translation>Û</translation>
    </message>
    <message>
        <source>Udiaeresis</source>
        <translation>Ü</translation>
    </message>
    <message>
        <source>Yacute</source>
        <translation>Ý</translation>
    </message>
    <message>
        <source>THORN</source>
        <translation>Þ</translation>
    </message>
    <message>
        <source>ssharp</source>
        <translation>ß</translation>
    </message>
    <message>
        <source>division</source>
        <translation>Signe de division</translation>
    </message>
    <message>
        <source>ydiaeresis</source>
        <translation>ÿ</translation>
    </message>
    <message>
        <source>AltGr</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>key</source>
        <translation>Compose</translation>
    </message>
    <message>
        <source>Codeinput</source>
        <translation>Saisie de code</translation>
    </message>
    <message>
        <source>SingleCandidate</source>
        <translation>Candidat unique</translation>
    </message>
    <message>
        <source>MultipleCandidate</source>
        <translation>Candidats multiples</translation>
    </message>
    <message>
        <source>PreviousCandidate</source>
        <translation>Candidat précédent</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>Changement de mode</translation>
    </message>
    <message>
        <source>Kanji</source>
        <translation>Kanji</translation>
    </message>
    <message>
        <source>Muhenkan</source>
        <translation>Muhenkan</translation>
    </message>
    <message>
        <source>Henkan</source>
        <translation>Henkan</translation>
    </message>
    <message>
        <source>Romaji</source>
        <translation>Romaji</translation>
    </message>
    <message>
        <source>Hiragana</source>
        <translation>Hiragana</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>Zenkaku</source>
        <translation>Zenkaku</translation>
    </message>
    <message>
        <source>Hankaku</source>
        <translation>Hankaku</translation>
    </message>
    <message>
        <source>Touroku</source>
        <translation>Touroku</translation>
    </message>
    <message>
        <source>Massyo</source>
        <translation>Massyo</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verr. kana</translation>
    </message>
    <message>
        <source>toggle</source>
        <translation>Bascule Eisu</translation>
    </message>
    <message>
        <source>Hangul</source>
        <translation>Hangul</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Hanja</source>
        <translation>Hanja</translation>
    </message>
    <message>
        <source>Jamo</source>
        <translation>Jamo</translation>
    </message>
    <message>
        <source>Romaja</source>
        <translation>Romaja</translation>
    </message>
    <message>
        <source>Jeonja</source>
        <translation>Jeonja</translation>
    </message>
    <message>
        <source>Banja</source>
        <translation>Banja</translation>
    </message>
    <message>
        <source>PreHanja</source>
        <translation>PreHanja</translation>
    </message>
    <message>
        <source>PostHanja</source>
        <translation>PostHanja</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Caractères spéciaux</translation>
    </message>
    <message>
        <source>Grave</source>
        <translation>Accent grave</translation>
    </message>
    <message>
        <source>Acute</source>
        <translation>Accent aigu</translation>
    </message>
    <message>
        <source>Circumflex</source>
        <translation>Accent circonflexe</translation>
    </message>
    <message>
        <source>Tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <source>Macron</source>
        <translation>Macron</translation>
    </message>
    <message>
        <source>Breve</source>
        <translation>Brève</translation>
    </message>
    <message>
        <source>Abovedot</source>
        <translation>Point en chef</translation>
    </message>
    <message>
        <source>Diaeresis</source>
        <translation>Tréma</translation>
    </message>
    <message>
        <source>Abovering</source>
        <translation>Rond en chef</translation>
    </message>
    <message>
        <source>Doubleacute</source>
        <translation>Double accent aigu</translation>
    </message>
    <message>
        <source>Caron</source>
        <translation>Caron</translation>
    </message>
    <message>
        <source>Cedilla</source>
        <translation>Cédille</translation>
    </message>
    <message>
        <source>Ogonek</source>
        <translation>Ogonek</translation>
    </message>
    <message>
        <source>Iota</source>
        <translation>Iota souscrit</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Belowdot</source>
        <translation>Point souscrit</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Crochet en chef</translation>
    </message>
    <message>
        <source>Horn</source>
        <translation>Cornu</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Barre couvrante</translation>
    </message>
    <message>
        <source>Abovecomma</source>
        <translation>Virgule en chef</translation>
    </message>
    <message>
        <source>Abovereversedcomma</source>
        <translation>Virgule réfléchie en chef</translation>
    </message>
    <message>
        <source>Doublegrave</source>
        <translation>Double accent grave</translation>
    </message>
    <message>
        <source>Belowring</source>
        <translation>Rond souscrit</translation>
    </message>
    <message>
        <source>Belowmacron</source>
        <translation>Macron souscrit</translation>
    </message>
    <message>
        <source>Belowcircumflex</source>
        <translation>Accent circonflexe souscrit</translation>
    </message>
    <message>
        <source>Belowtilde</source>
        <translation>Tilde souscrit</translation>
    </message>
    <message>
        <source>Belowbreve</source>
        <translation>Brève souscrite</translation>
    </message>
    <message>
        <source>Belowdiaeresis</source>
        <translation>Tréma souscrit</translation>
    </message>
    <message>
        <source>Invertedbreve</source>
        <translation>Brève renversée</translation>
    </message>
    <message>
        <source>Belowcomma</source>
        <translation>Virgule souscrite</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Symbole monétaire</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>e</source>
        <translation>e</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>o</source>
        <translation>o</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>Schwa</source>
        <translation>Schwa</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Lowline</source>
        <translation>Tiret bas</translation>
    </message>
    <message>
        <source>Aboveverticalline</source>
        <translation>Trait vertical en chef</translation>
    </message>
    <message>
        <source>Belowverticalline</source>
        <translation>Trait vertical souscrit</translation>
    </message>
    <message>
        <source>Longsolidusoverlay</source>
        <translation>Barre oblique longue couvrante</translation>
    </message>
    <message>
        <source>BassBoost</source>
        <translation>Amplification des basses</translation>
    </message>
    <message>
        <source>BassUp</source>
        <translation>Basses +</translation>
    </message>
    <message>
        <source>BassDown</source>
        <translation>Basses -</translation>
    </message>
    <message>
        <source>TrebleUp</source>
        <translation>Aigus +</translation>
    </message>
    <message>
        <source>TrebleDown</source>
        <translation>Aigus -</translation>
    </message>
    <message>
        <source>MediaRecord</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>MediaPause</source>
        <translation>Pause de la lecture</translation>
    </message>
    <message>
        <source>MediaTogglePlayPause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Mise en veille</translation>
    </message>
    <message>
        <source>OpenUrl</source>
        <translation>Ouvrir l’adresse</translation>
    </message>
    <message>
        <source>LaunchMedia</source>
        <translation>Lecteur multimédia</translation>
    </message>
    <message>
        <source>Launch0</source>
        <translation>Lancer 0</translation>
    </message>
    <message>
        <source>Launch1</source>
        <translation>Lancer 1</translation>
    </message>
    <message>
        <source>Launch2</source>
        <translation>Lancer 2</translation>
    </message>
    <message>
        <source>Launch3</source>
        <translation>Lancer 3</translation>
    </message>
    <message>
        <source>Launch4</source>
        <translation>Lancer 4</translation>
    </message>
    <message>
        <source>Launch5</source>
        <translation>Lancer 5</translation>
    </message>
    <message>
        <source>Launch6</source>
        <translation>Lancer 6</translation>
    </message>
    <message>
        <source>Launch7</source>
        <translation>Lancer 7</translation>
    </message>
    <message>
        <source>Launch8</source>
        <translation>Lancer 8</translation>
    </message>
    <message>
        <source>Launch9</source>
        <translation>Lancer 9</translation>
    </message>
    <message>
        <source>LaunchA</source>
        <translation>Lancer A</translation>
    </message>
    <message>
        <source>LaunchB</source>
        <translation>Lancer B</translation>
    </message>
    <message>
        <source>LaunchC</source>
        <translation>Lancer C</translation>
    </message>
    <message>
        <source>LaunchD</source>
        <translation>Lancer D</translation>
    </message>
    <message>
        <source>LaunchE</source>
        <translation>Lancer E</translation>
    </message>
    <message>
        <source>LaunchF</source>
        <translation>Lancer F</translation>
    </message>
    <message>
        <source>MonBrightnessUp</source>
        <translation>Luminosité écran +</translation>
    </message>
    <message>
        <source>MonBrightnessDown</source>
        <translation>Luminosité écran -</translation>
    </message>
    <message>
        <source>KeyboardLightOnOff</source>
        <translation>Rétroéclairage clavier marche/arrêt</translation>
    </message>
    <message>
        <source>KeyboardBrightnessUp</source>
        <translation>Rétroéclairage clavier +</translation>
    </message>
    <message>
        <source>KeyboardBrightnessDown</source>
        <translation>Rétroéclairage clavier -</translation>
    </message>
    <message>
        <source>PowerOff</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>WakeUp</source>
        <translation>Réveil</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Éjecter</translation>
    </message>
    <message>
        <source>ScreenSaver</source>
        <translation>Économiseur d’écran</translation>
    </message>
    <message>
        <source>WWW</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Mémo</translation>
    </message>
    <message>
        <source>LightBulb</source>
        <translation>Ampoule</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Boutique</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>AddFavorite</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>HotLinks</source>
        <translation>Liens rapides</translation>
    </message>
    <message>
        <source>BrightnessAdjust</source>
        <translation>Réglage de la luminosité</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>Finances</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Communauté</translation>
    </message>
    <message>
        <source>AudioRewind</source>
        <translation>Retour rapide</translation>
    </message>
    <message>
        <source>BackForward</source>
        <translation>Retour/Suivant</translation>
    </message>
    <message>
        <source>ApplicationLeft</source>
        <translation>Application à gauche</translation>
    </message>
    <message>
        <source>ApplicationRight</source>
        <translation>Application à droite</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>ToDoList</source>
        <translation>Liste de tâches</translation>
    </message>
    <message>
        <source>ClearGrab</source>
        <translation>Libérer la capture</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>DOS</source>
        <translation>DOS</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorateur</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>iTouch</source>
        <translation>iTouch</translation>
    </message>
    <message>
        <source>LogOff</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>Marché</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>MenuKB</source>
        <translation>MenuKB</translation>
    </message>
    <message>
        <source>MenuPB</source>
        <translation>MenuPB</translation>
    </message>
    <message>
        <source>MySites</source>
        <translation>Mes sites</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>OfficeHome</source>
        <translation>Accueil Office</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>RotateWindows</source>
        <translation>Faire pivoter les fenêtres</translation>
    </message>
    <message>
        <source>RotationPB</source>
        <translation>RotationPB</translation>
    </message>
    <message>
        <source>RotationKB</source>
        <translation>RotationKB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>SplitScreen</source>
        <translation>Écran partagé</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>TaskPane</source>
        <translation>Volet des tâches</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Voyages</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Xfer</source>
        <translation>Transfert</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>ZoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation>Messagerie instantanée</translation>
    </message>
    <message>
        <source>WebCam</source>
        <translation>Webcam</translation>
    </message>
    <message>
        <source>MailForward</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>WLAN</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>UWB</source>
        <translation>UWB</translation>
    </message>
    <message>
        <source>AudioForward</source>
        <translation>Avance rapide</translation>
    </message>
    <message>
        <source>AudioRepeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>AudioRandomPlay</source>
        <translation>Lecture aléatoire</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>AudioCycleTrack</source>
        <translation>Changer de piste audio</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Veille prolongée</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>TopMenu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>PowerDown</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>ContrastAdjust</source>
        <translation>Réglage du contraste</translation>
    </message>
    <message>
        <source>LaunchG</source>
        <translation>Lancer G</translation>
    </message>
    <message>
        <source>LaunchH</source>
        <translation>Lancer H</translation>
    </message>
    <message>
        <source>TouchpadToggle</source>
        <translation>Pavé tactile marche/arrêt</translation>
    </message>
    <message>
        <source>TouchpadOn</source>
        <translation>Pavé tactile marche</translation>
    </message>
    <message>
        <source>TouchpadOff</source>
        <translation>Pavé tactile arrêt</translation>
    </message>
    <message>
        <source>MicMute</source>
        <translation>Micro muet</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>ChannelUp</source>
        <translation>Chaîne suivante</translation>
    </message>
    <message>
        <source>ChannelDown</source>
        <translation>Chaîne précédente</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide des programmes</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>MicVolumeUp</source>
        <translation>Volume micro +</translation>
    </message>
    <message>
        <source>MicVolumeDown</source>
        <translation>Volume micro -</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refaire</translation>
    </message>
    <message>
        <source>MediaLast</source>
        <translation>Dernier média</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Context1</source>
        <translation>Contexte 1</translation>
    </message>
    <message>
        <source>Context2</source>
        <translation>Contexte 2</translation>
    </message>
    <message>
        <source>Context3</source>
        <translation>Contexte 3</translation>
    </message>
    <message>
        <source>Context4</source>
        <translation>Contexte 4</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Raccrocher</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>ToggleCallHangup</source>
        <translation>Appeler/Raccrocher</translation>
    </message>
    <message>
        <source>VoiceDial</source>
        <translation>Numérotation vocale</translation>
    </message>
    <message>
        <source>LastNumberRedial</source>
        <translation>Rappel du dernier numéro</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>CameraFocus</source>
        <translation>Mise au point</translation>
    </message>
</context>
<context>
    <name>KeyRows</name>
    <message>
        <source>Pick a character for %1</source>
        <translation>Choisir un caractère pour %1</translation>
    </message>
    <message>
        <source>Unicode characters</source>
        <translation>Caractères Unicode</translation>
    </message>
</context>
<context>
    <name>KeyWindow</name>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Key press</source>
        <translation>Appui de touche</translation>
    </message>
</context>
<context>
    <name>KeyboardScanningMode</name>
    <message>
        <source>Scanning</source>
        <translation>Défilement</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Appui long</translation>
    </message>
</context>
<context>
    <name>KeyboardSteppingWindow</name>
    <message>
        <source>Keyboard scanning</source>
        <translation>Défilement du clavier</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Use English translation</source>
        <translation>Utiliser le programme en anglais</translation>
    </message>
    <message>
        <source>Use French translation</source>
        <translation>Utiliser le programme en français</translation>
    </message>
    <message>
        <source>Use German translation</source>
        <translation>Utiliser le programme en allemand</translation>
    </message>
    <message>
        <source>Use Finnish translation</source>
        <translation>Utiliser le programme en finnois</translation>
    </message>
    <message>
        <source>Use Swedish translation</source>
        <translation>Utiliser le programme en suédois</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <source>Language change requires the application to be restarted. Shut down now?</source>
        <translation>Le changement de langue nécessite de redémarrer l’application. Quitter maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>LanguageRows</name>
    <message>
        <source>Used layout</source>
        <translation>Disposition</translation>
    </message>
</context>
<context>
    <name>LanguageSelectRow</name>
    <message>
        <source>Used language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
</context>
<context>
    <name>LayoutChooser</name>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Choose, copy or edit keyboard layouts</source>
        <translation>Choisir, copier ou modifier les dispositions de clavier</translation>
    </message>
</context>
<context>
    <name>LayoutEditor</name>
    <message>
        <source>Layout editting</source>
        <translation>Modification de la disposition</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove item?</source>
        <translation>Supprimer l’élément&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridAppendItem</name>
    <message>
        <source>Add item</source>
        <translation>Ajouter un élément</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridGroupItem</name>
    <message>
        <source>Upper text</source>
        <translation>Texte du haut</translation>
    </message>
    <message>
        <source>Lower text</source>
        <translation>Texte du bas</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridImageItem</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridItemContainer</name>
    <message>
        <source>Move %1 back</source>
        <translation>Reculer %1</translation>
    </message>
    <message>
        <source>Move %1 forward</source>
        <translation>Avancer %1</translation>
    </message>
    <message>
        <source>Add an item before %1</source>
        <translation>Ajouter un élément avant %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Supprimer %1</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridPage</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridTextItem</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>LayoutEditorList</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
</context>
<context>
    <name>LayoutEditorUnicodeTable</name>
    <message>
        <source>Unicode block</source>
        <translation>Bloc Unicode</translation>
    </message>
</context>
<context>
    <name>LayoutsConfiguration</name>
    <message>
        <source>Copy</source>
        <translation>copie</translation>
    </message>
</context>
<context>
    <name>ListedTarget</name>
    <message>
        <source>Send signal</source>
        <translation>Envoyer le signal</translation>
    </message>
</context>
<context>
    <name>LiveDeviceRows</name>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Device set up in TelldusLive</source>
        <translation>Appareil configuré dans TelldusLive</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The settings could not be saved. Check that there is room on the disk.</source>
        <translation>Les réglages n’ont pas pu être enregistrés. Vérifiez qu’il reste de la place sur le disque.</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
</context>
<context>
    <name>ManualTest</name>
    <message>
        <source>Bounds</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>Upper and lower bounds for accepted varianse. Tighter bounds mean more selective noie detection.</source>
        <translation>Limites haute et basse de la variance acceptée. Plus elles sont serrées, plus la détection est sélective.</translation>
    </message>
    <message>
        <source>Lower bound</source>
        <translation>Limite basse</translation>
    </message>
    <message>
        <source>Upper bound</source>
        <translation>Limite haute</translation>
    </message>
    <message>
        <source>Dist. cutoff</source>
        <translation>Seuil de répartition</translation>
    </message>
    <message>
        <source>Percentage of data that is allowed to be on single center in model. Lower is usually beter.</source>
        <translation>Pourcentage des données admis sur un seul centre du modèle. Une valeur basse est en général préférable.</translation>
    </message>
    <message>
        <source>variance: </source>
        <translation>Variance&#xa0;: </translation>
    </message>
    <message>
        <source>Top center: </source>
        <translation>Centre principal&#xa0;: </translation>
    </message>
    <message>
        <source>Passes test: </source>
        <translation>Test réussi&#xa0;: </translation>
    </message>
    <message>
        <source>Passes variance: </source>
        <translation>Variance acceptée&#xa0;: </translation>
    </message>
    <message>
        <source>Has data: </source>
        <translation>Données reçues&#xa0;: </translation>
    </message>
    <message>
        <source>Passes top center: </source>
        <translation>Centre principal accepté&#xa0;: </translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MetaActuatorPanel</name>
    <message>
        <source>Meta commands</source>
        <translation>Commandes de pilotage</translation>
    </message>
    <message>
        <source>Commands for switch itself</source>
        <translation>Commandes du programme lui-même</translation>
    </message>
    <message>
        <source>Pause noise switch</source>
        <translation>Suspendre le contacteur sonore</translation>
    </message>
    <message>
        <source>Resume using noise switch</source>
        <translation>Réactiver le contacteur sonore</translation>
    </message>
    <message>
        <source>Resume input listening</source>
        <translation>Reprendre l’écoute des entrées</translation>
    </message>
    <message>
        <source>Pause input listening</source>
        <translation>Suspendre l’écoute des entrées</translation>
    </message>
    <message>
        <source>Mute program audio</source>
        <translation>Couper le son du programme</translation>
    </message>
    <message>
        <source>Unmute program audio</source>
        <translation>Rétablir le son du programme</translation>
    </message>
    <message>
        <source>Put auto clicker to sleep</source>
        <translation>Mettre le clic auto en veille</translation>
    </message>
    <message>
        <source>Wake auto clicker</source>
        <translation>Réveiller le clic auto</translation>
    </message>
    <message>
        <source>Center mouse</source>
        <translation>Centrer le pointeur</translation>
    </message>
    <message>
        <source>Use this</source>
        <translation>Utiliser ceci</translation>
    </message>
</context>
<context>
    <name>MouseActivators</name>
    <message>
        <source>Listen left mouse button</source>
        <translation>Écouter le bouton gauche</translation>
    </message>
    <message>
        <source>Listen middle mouse button</source>
        <translation>Écouter le bouton du milieu</translation>
    </message>
    <message>
        <source>Listen right mouse button</source>
        <translation>Écouter le bouton droit</translation>
    </message>
</context>
<context>
    <name>MouseActuatorPanel</name>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
</context>
<context>
    <name>MouseGrids</name>
    <message>
        <source>Button click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>Additional functions</source>
        <translation>Autres fonctions</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>Clickable objects</source>
        <translation>Objets cliquables</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>Window under cursor</source>
        <translation>Fenêtre sous le pointeur</translation>
    </message>
    <message>
        <source>Single left click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Double left click</source>
        <translation>Double-clic</translation>
    </message>
    <message>
        <source>Single right click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Clic du milieu</translation>
    </message>
    <message>
        <source>Press and hold</source>
        <translation>Maintenir enfoncé</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Toggle desktop</source>
        <translation>Afficher le bureau</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Release button</source>
        <translation>Relâcher le bouton</translation>
    </message>
</context>
<context>
    <name>MouseScanningMode</name>
    <message>
        <source>Scanning</source>
        <translation>Défilement</translation>
    </message>
    <message>
        <source>Fast speed</source>
        <translation>Vitesse rapide</translation>
    </message>
    <message>
        <source>p/s</source>
        <translation>px/s</translation>
    </message>
    <message>
        <source>Full speed of the pointer</source>
        <translation>Vitesse maximale du pointeur</translation>
    </message>
    <message>
        <source>Slow speed</source>
        <translation>Vitesse lente</translation>
    </message>
    <message>
        <source>Speed of the pointer at the start of a move, and after a press at full speed</source>
        <translation>Vitesse du pointeur au début d’un déplacement et après un appui à pleine vitesse</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>How quickly the pointer reaches its full speed</source>
        <translation>Rapidité avec laquelle le pointeur atteint sa vitesse maximale</translation>
    </message>
    <message>
        <source>Wheel delay</source>
        <translation>Délai de la molette</translation>
    </message>
    <message>
        <source>Time between two notches of the wheel</source>
        <translation>Temps entre deux crans de la molette</translation>
    </message>
</context>
<context>
    <name>MouseSteppingWindow</name>
    <message>
        <source>Mouse scanning</source>
        <translation>Défilement de la souris</translation>
    </message>
</context>
<context>
    <name>MoveMode</name>
    <message>
        <source>Move</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Pixels to the right with each press</source>
        <translation>Pixels vers la droite à chaque appui</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Pixels upwards with each press</source>
        <translation>Pixels vers le haut à chaque appui</translation>
    </message>
</context>
<context>
    <name>NewTargetRow</name>
    <message>
        <source>New device</source>
        <translation>Nouvel appareil</translation>
    </message>
    <message>
        <source>Type a name for the device</source>
        <translation>Saisissez un nom d’appareil</translation>
    </message>
    <message>
        <source>Name of the device</source>
        <translation>Nom de l’appareil</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Type d’appareil</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>NoiseActivators</name>
    <message>
        <source>No noise models. Train one in the noise recognition settings.</source>
        <translation>Aucun modèle sonore. Créez-en un dans les réglages de la détection sonore.</translation>
    </message>
</context>
<context>
    <name>NoisePage</name>
    <message>
        <source>Noise recognition</source>
        <translation>Détection sonore</translation>
    </message>
    <message>
        <source>Unable to use noise recognition. Check that microphone exists.</source>
        <translation>La détection sonore est indisponible. Vérifiez qu’un microphone est branché.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>Noise sensitivity for starting detection</source>
        <translation>Sensibilité à partir de laquelle un son lance la détection</translation>
    </message>
    <message>
        <source>very high</source>
        <translation>très élevée</translation>
    </message>
    <message>
        <source>high</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>low</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>Noise timeout</source>
        <translation>Durée maximale du son</translation>
    </message>
    <message>
        <source>Maximum length of one noise recording in recognition</source>
        <translation>Durée maximale d’un enregistrement lors de la détection</translation>
    </message>
    <message>
        <source>Use failed recognition sound</source>
        <translation>Signal en cas d’échec de la détection</translation>
    </message>
    <message>
        <source>Play failure sound when a noise isn&apos;t recognised</source>
        <translation>Émettre un signal lorsqu’un son n’est pas reconnu</translation>
    </message>
    <message>
        <source>Available models</source>
        <translation>Modèles disponibles</translation>
    </message>
    <message>
        <source>Remove model</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Remove selected noise model</source>
        <translation>Supprimer le modèle sonore choisi</translation>
    </message>
    <message>
        <source>Mode: </source>
        <translation>Mode&#xa0;: </translation>
    </message>
    <message>
        <source>Don&apos;t use</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Don&apos;t use noise recognition</source>
        <translation>Ne pas utiliser la détection sonore</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Detect noise and activate buttons</source>
        <translation>Détecter les sons et déclencher les contacteurs</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Test noise models</source>
        <translation>Tester les modèles sonores</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Apprentissage</translation>
    </message>
    <message>
        <source>Train new noise model</source>
        <translation>Apprendre un nouveau modèle sonore</translation>
    </message>
    <message>
        <source>Test mode: </source>
        <translation>Mode de test&#xa0;: </translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Perform automated calibration of noise model</source>
        <translation>Calibrer automatiquement le modèle sonore</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Perform manual calibration of noise model</source>
        <translation>Calibrer manuellement le modèle sonore</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
</context>
<context>
    <name>NoticeScreen</name>
    <message>
        <source>Sorvane Switch</source>
        <translation>Sorvane Switch</translation>
    </message>
</context>
<context>
    <name>ObjectFindSettingsPanel</name>
    <message>
        <source>Object find settings</source>
        <translation>Réglages de la recherche d’objets</translation>
    </message>
    <message>
        <source>Object Delay</source>
        <translation>Délai par objet</translation>
    </message>
    <message>
        <source>First step delay</source>
        <translation>Délai du premier pas</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Répétitions</translation>
    </message>
    <message>
        <source>Instant mouse move</source>
        <translation>Déplacement instantané</translation>
    </message>
    <message>
        <source>transit speed</source>
        <translation>Vitesse de trajet</translation>
    </message>
    <message>
        <source>p/s</source>
        <translation>px/s</translation>
    </message>
    <message>
        <source>Screen regions</source>
        <translation>Zones de l’écran</translation>
    </message>
    <message>
        <source>Pointer radius</source>
        <translation>Rayon du pointeur</translation>
    </message>
    <message>
        <source>p</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Pointer transparency</source>
        <translation>Transparence du pointeur</translation>
    </message>
    <message>
        <source>Pointer color</source>
        <translation>Couleur du pointeur</translation>
    </message>
    <message>
        <source>Brdr. width</source>
        <translation>Largeur de bordure</translation>
    </message>
    <message>
        <source>brdr. color</source>
        <translation>Couleur de bordure</translation>
    </message>
</context>
<context>
    <name>Offline433Rows</name>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Type of the receiving device</source>
        <translation>Type de l’appareil récepteur</translation>
    </message>
    <message>
        <source>Code switch</source>
        <translation>Interrupteur à code</translation>
    </message>
    <message>
        <source>Selflearning switch</source>
        <translation>Interrupteur à apprentissage</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Sonnette</translation>
    </message>
    <message>
        <source>House code</source>
        <translation>Code maison</translation>
    </message>
    <message>
        <source>Unit C.</source>
        <translation>Code unité</translation>
    </message>
    <message>
        <source>Unitcode of the signal</source>
        <translation>Code unité du signal</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Maison</translation>
    </message>
    <message>
        <source>Key code of the signal</source>
        <translation>Code de touche du signal</translation>
    </message>
</context>
<context>
    <name>PhraseDraft</name>
    <message>
        <source>no valid translation</source>
        <translation>aucune traduction</translation>
    </message>
    <message>
        <source>Enter text here</source>
        <translation>Saisissez le texte ici</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Phrase editor</source>
        <translation>Éditeur de phrases</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Clear image</source>
        <translation>Effacer l’image</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Phrases</translation>
    </message>
    <message>
        <source>add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>set categories</source>
        <translation>Choisir les catégories</translation>
    </message>
    <message>
        <source>Remove from category</source>
        <translation>Retirer de la catégorie</translation>
    </message>
    <message>
        <source>The phrases could not be saved.</source>
        <translation>Les phrases n’ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PointerPage</name>
    <message>
        <source>Pointer image</source>
        <translation>Image du pointeur</translation>
    </message>
    <message>
        <source>Use a pointer</source>
        <translation>Utiliser un grand pointeur</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Couleur </translation>
    </message>
    <message>
        <source>Animate</source>
        <translation>Animer</translation>
    </message>
    <message>
        <source>Animation size</source>
        <translation>Taille de l’animation</translation>
    </message>
    <message>
        <source>Animation delay</source>
        <translation>Délai de l’animation</translation>
    </message>
    <message>
        <source>Pointer guidelines</source>
        <translation>Lignes de repère du pointeur</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Switch moving</source>
        <translation>Déplacement par contacteur</translation>
    </message>
    <message>
        <source>moving</source>
        <translation>Tout déplacement</translation>
    </message>
    <message>
        <source>always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Épaisseur des lignes</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
</context>
<context>
    <name>PressFeedback</name>
    <message>
        <source>Typewriter</source>
        <translation>Machine à écrire</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Creux</translation>
    </message>
</context>
<context>
    <name>ProgramSettingsPage</name>
    <message>
        <source>User interface language</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message>
        <source>Application launching</source>
        <translation>Démarrage de l’application</translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation>Lancer au démarrage de Windows</translation>
    </message>
    <message>
        <source>Launch Sorvane Switch on windows startup</source>
        <translation>Lancer Sorvane Switch au démarrage de Windows</translation>
    </message>
    <message>
        <source>Launch minimized</source>
        <translation>Lancer en mode réduit</translation>
    </message>
    <message>
        <source>Launch Sorvane Switch minimized</source>
        <translation>Lancer Sorvane Switch en mode réduit</translation>
    </message>
    <message>
        <source>Launch full screen</source>
        <translation>Lancer en plein écran</translation>
    </message>
    <message>
        <source>Launch Sorvane Switch in fullscreen mode</source>
        <translation>Lancer Sorvane Switch en plein écran</translation>
    </message>
    <message>
        <source>Save options</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Program version: %1</source>
        <translation>Version du programme : %1</translation>
    </message>
</context>
<context>
    <name>RadioRows</name>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Key code of the signal</source>
        <translation>Code de touche du signal</translation>
    </message>
</context>
<context>
    <name>ReceiverPortRow</name>
    <message>
        <source>Used COM: </source>
        <translation>Port COM&#xa0;: </translation>
    </message>
    <message>
        <source>COM port of used Eldat Easywave USB stick</source>
        <translation>Port COM de la clé USB Eldat Easywave utilisée</translation>
    </message>
</context>
<context>
    <name>RecordingButtons</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>RowScanner</name>
    <message>
        <source>row</source>
        <translation>ligne</translation>
    </message>
</context>
<context>
    <name>SaveOptions</name>
    <message>
        <source>Made backup with name:&lt;br&gt;</source>
        <translation>Sauvegarde créée sous le nom&#xa0;:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Failed to make backup</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>Open save folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Open data save location</source>
        <translation>Ouvrir le dossier où les données sont enregistrées</translation>
    </message>
    <message>
        <source>Make backup</source>
        <translation>Créer une sauvegarde</translation>
    </message>
    <message>
        <source>Make backup of current settings</source>
        <translation>Sauvegarder les réglages actuels</translation>
    </message>
    <message>
        <source>This will cause program to shut down</source>
        <translation>Le programme va se fermer</translation>
    </message>
    <message>
        <source>Load backup</source>
        <translation>Charger une sauvegarde</translation>
    </message>
    <message>
        <source>Load settings from backup file</source>
        <translation>Charger les réglages depuis une sauvegarde</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>There are unsaved changes in settings. Save them?
 You have %1 seconds to decide</source>
        <translation>Des réglages ont été modifiés. Les enregistrer&#xa0;?
Il vous reste %1 s pour décider</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SavingScreen</name>
    <message>
        <source>Saving vocabulary</source>
        <translation>Enregistrement du vocabulaire</translation>
    </message>
</context>
<context>
    <name>ScanningRows</name>
    <message>
        <source>Scanning</source>
        <translation>Défilement</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Délai initial</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Répétitions</translation>
    </message>
    <message>
        <source>Repress time</source>
        <translation>Délai de nouvel appui</translation>
    </message>
    <message>
        <source>Long press time</source>
        <translation>Durée de l’appui long</translation>
    </message>
</context>
<context>
    <name>ScanningSettings</name>
    <message>
        <source>Font size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>points</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Délai initial</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Répétitions</translation>
    </message>
</context>
<context>
    <name>SettingsPages</name>
    <message>
        <source>Program settings</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pointeur</translation>
    </message>
    <message>
        <source>Auto clicker</source>
        <translation>Clic auto</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Contacteurs</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Environment control</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Noise recognition</source>
        <translation>Détection sonore</translation>
    </message>
</context>
<context>
    <name>SingleKeyMode</name>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Keypress to send.</source>
        <translation>Touche à envoyer.</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Show key information popup</source>
        <translation>Afficher la touche dans une fenêtre</translation>
    </message>
    <message>
        <source>Key information popup grabs focus</source>
        <translation>Cette fenêtre prend le focus</translation>
    </message>
</context>
<context>
    <name>SpeechPage</name>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Program voice</source>
        <translation>Voix du programme</translation>
    </message>
    <message>
        <source>Voice used by the Switch</source>
        <translation>Voix utilisée par le programme</translation>
    </message>
    <message>
        <source>Volume level for program voice</source>
        <translation>Volume de la voix du programme</translation>
    </message>
    <message>
        <source>User voice</source>
        <translation>Voix de l’utilisateur</translation>
    </message>
    <message>
        <source>Voice of the user</source>
        <translation>Voix avec laquelle parle l’utilisateur</translation>
    </message>
    <message>
        <source>Volume level for user voice</source>
        <translation>Volume de la voix de l’utilisateur</translation>
    </message>
    <message>
        <source>Speak when scanning</source>
        <translation>Annonces pendant le défilement</translation>
    </message>
    <message>
        <source>Speak on shortcut scanning</source>
        <translation>Annoncer les raccourcis</translation>
    </message>
    <message>
        <source>Speak shortcut name on scanning</source>
        <translation>Dire le nom du raccourci pendant le défilement</translation>
    </message>
    <message>
        <source>Speak on device scanning</source>
        <translation>Annoncer les appareils</translation>
    </message>
    <message>
        <source>Speak device name on scanning</source>
        <translation>Dire le nom de l’appareil pendant le défilement</translation>
    </message>
    <message>
        <source>Speak on all-in-one scanning</source>
        <translation>Annoncer les fonctions du tout-en-un</translation>
    </message>
    <message>
        <source>Speak target function name in all-in-one scanning</source>
        <translation>Dire le nom de la fonction pendant le défilement du tout-en-un</translation>
    </message>
    <message>
        <source>Speak on meta scanning</source>
        <translation>Annoncer les commandes de pilotage</translation>
    </message>
    <message>
        <source>Speak target function name in meta scanning</source>
        <translation>Dire le nom de la commande de pilotage pendant le défilement</translation>
    </message>
    <message>
        <source>Speak on hot key scanning</source>
        <translation>Annoncer les raccourcis clavier</translation>
    </message>
    <message>
        <source>Speak hotkey name on scanning</source>
        <translation>Dire le nom du raccourci clavier pendant le défilement</translation>
    </message>
    <message>
        <source>Speak on mouse scanning</source>
        <translation>Annoncer les fonctions de la souris</translation>
    </message>
    <message>
        <source>Speak item name on mouse scanning</source>
        <translation>Dire le nom de l’élément pendant le défilement de la souris</translation>
    </message>
    <message>
        <source>Speak on keyboard scanning</source>
        <translation>Annoncer les touches du clavier</translation>
    </message>
    <message>
        <source>Speak item name on keyboard scannig</source>
        <translation>Dire le nom de l’élément pendant le défilement du clavier</translation>
    </message>
    <message>
        <source>Speak on text scanning</source>
        <translation>Annoncer les textes</translation>
    </message>
    <message>
        <source>Speak item name on text scanning</source>
        <translation>Dire le nom de l’élément pendant le défilement des textes</translation>
    </message>
    <message>
        <source>Speech in fullscreen mode</source>
        <translation>Annonces en plein écran</translation>
    </message>
    <message>
        <source>Speak button name on selection</source>
        <translation>Annoncer le bouton choisi</translation>
    </message>
    <message>
        <source>Speak button name when it is selected</source>
        <translation>Dire le nom du bouton lorsqu’il est choisi</translation>
    </message>
    <message>
        <source>Speak on scanning</source>
        <translation>Annoncer pendant le défilement</translation>
    </message>
    <message>
        <source>Speak button name on scanning</source>
        <translation>Dire le nom du bouton pendant le défilement</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Program version</source>
        <translation>Version du programme</translation>
    </message>
</context>
<context>
    <name>StepProgress</name>
    <message>
        <source>Scanning step</source>
        <translation>Pas de défilement</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>Sound files (*.wav *.mp3)</source>
        <translation>Fichiers son (*.wav *.mp3)</translation>
    </message>
    <message>
        <source>Backup file (*.swbk)</source>
        <translation>Fichier de sauvegarde (*.swbk)</translation>
    </message>
</context>
<context>
    <name>SwitchPanel</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Contacteurs</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>TabletPointerWindow</name>
    <message>
        <source>Pointer overlay</source>
        <translation>Calque du pointeur</translation>
    </message>
</context>
<context>
    <name>TargetActions</name>
    <message>
        <source>Use this</source>
        <translation>Utiliser ceci</translation>
    </message>
    <message>
        <source>Clear picture</source>
        <translation>Effacer l’image</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>TargetEditor</name>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Send an ON signal</source>
        <translation>Envoyer un signal MARCHE</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Send an OFF signal</source>
        <translation>Envoyer un signal ARRÊT</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Sonnette</translation>
    </message>
    <message>
        <source>Send a BELL signal</source>
        <translation>Envoyer un signal de sonnette</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Apprendre</translation>
    </message>
    <message>
        <source>Send a LEARN signal</source>
        <translation>Envoyer un signal d’apprentissage</translation>
    </message>
    <message>
        <source>Name of the device</source>
        <translation>Nom de l’appareil</translation>
    </message>
    <message>
        <source>Remove device?</source>
        <translation>Supprimer l’appareil&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Supprimer l’appareil</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>How many times the command is send</source>
        <translation>Nombre d’envois de la commande</translation>
    </message>
    <message>
        <source>Cycle period</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Time between to commands if more than one cycle</source>
        <translation>Temps entre deux commandes s’il y a plusieurs cycles</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Fonctions</translation>
    </message>
</context>
<context>
    <name>TellstickAuthenticationDialog</name>
    <message>
        <source>Authenticate Tellstick %1</source>
        <translation>Autoriser le Tellstick %1</translation>
    </message>
    <message>
        <source>Authentication needed at:</source>
        <translation>Autorisation nécessaire à l’adresse&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select One year, Auto renew acces and press Authorize.&lt;br&gt;When done, press Ok button below</source>
        <translation>Choisissez «&#xa0;One year&#xa0;» et «&#xa0;Auto renew access&#xa0;», puis cliquez sur «&#xa0;Authorize&#xa0;».&lt;br&gt;Cliquez ensuite sur OK ci-dessous</translation>
    </message>
</context>
<context>
    <name>TextActuatorPanel</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Dire</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Type a new text</source>
        <translation>Saisissez un nouveau texte</translation>
    </message>
    <message>
        <source>End with enter</source>
        <translation>Terminer par Entrée</translation>
    </message>
    <message>
        <source>Add text to scanning list</source>
        <translation>Ajouter le texte à la liste de défilement</translation>
    </message>
</context>
<context>
    <name>TextStepDialog</name>
    <message>
        <source>Text strings</source>
        <translation>Textes</translation>
    </message>
</context>
<context>
    <name>ThemeBox</name>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>How long scanning stays on each item</source>
        <translation>Durée pendant laquelle le défilement reste sur chaque élément</translation>
    </message>
    <message>
        <source>Extra time added to first item in scanning</source>
        <translation>Temps ajouté au premier élément du défilement</translation>
    </message>
    <message>
        <source>Number of times scanning repeats before closing</source>
        <translation>Nombre de tours de défilement avant la fermeture</translation>
    </message>
    <message>
        <source>Font size of scanning</source>
        <translation>Taille du texte pendant le défilement</translation>
    </message>
    <message>
        <source>Restore stepping settings to default</source>
        <translation>Rétablir les réglages de défilement par défaut</translation>
    </message>
    <message>
        <source>How long button must be held for press to register</source>
        <translation>Durée de maintien du contacteur pour que l’appui soit pris en compte</translation>
    </message>
    <message>
        <source>How long button must be held for repeat press to happen</source>
        <translation>Durée de maintien du contacteur pour que l’appui se répète</translation>
    </message>
    <message>
        <source>Minimum time betwen two key presses. Does not affect stepping.</source>
        <translation>Temps minimal entre deux appuis. Sans effet sur le défilement.</translation>
    </message>
    <message>
        <source>Select item in fullscreen on mouse press instead of mouse release</source>
        <translation>En plein écran, choisir l’élément à l’appui du bouton de la souris plutôt qu’au relâchement</translation>
    </message>
    <message>
        <source>Use only uppercase letters in fullscreen mode</source>
        <translation>N’utiliser que des majuscules en plein écran</translation>
    </message>
    <message>
        <source>Use phrase mode as starting state for fullscreen</source>
        <translation>Ouvrir le plein écran en mode phrases</translation>
    </message>
    <message>
        <source>How long button has to be held to perform a long press</source>
        <translation>Durée de maintien du contacteur pour un appui long</translation>
    </message>
    <message>
        <source>Used key layout in fullscreen keyboard</source>
        <translation>Disposition du clavier en plein écran</translation>
    </message>
    <message>
        <source>Used keyboard locale in fullscreen keyboard</source>
        <translation>Langue du clavier en plein écran</translation>
    </message>
    <message>
        <source>Remove input text when it is spoken in fullscreen</source>
        <translation>En plein écran, effacer le texte saisi une fois prononcé</translation>
    </message>
    <message>
        <source>Time when button presses reselect last key selected</source>
        <translation>Délai pendant lequel un appui choisit à nouveau la dernière touche</translation>
    </message>
    <message>
        <source>Show alarm button in fullscreen mode</source>
        <translation>Afficher le bouton d’alarme en plein écran</translation>
    </message>
    <message>
        <source>Require the input field to contain only the exit code to exit fullscreen or acces its options</source>
        <translation>Pour quitter le plein écran ou ouvrir ses options, la zone de texte ne doit contenir que le code de sortie</translation>
    </message>
    <message>
        <source>Used exit code</source>
        <translation>Code de sortie utilisé</translation>
    </message>
    <message>
        <source>Show button to sutdown the machine in fullscreen</source>
        <translation>Afficher en plein écran un bouton qui éteint l’ordinateur</translation>
    </message>
    <message>
        <source>Use sound file in alarm</source>
        <translation>Utiliser un fichier son pour l’alarme</translation>
    </message>
    <message>
        <source>Reset used alarm sound to default</source>
        <translation>Rétablir le son d’alarme par défaut</translation>
    </message>
    <message>
        <source>Press to select a sound file used as alarm sound</source>
        <translation>Cliquez pour choisir le fichier son de l’alarme</translation>
    </message>
    <message>
        <source>Play alarm sound and message on loop</source>
        <translation>Jouer le son et le message de l’alarme en boucle</translation>
    </message>
    <message>
        <source>Play alarm sound and message set amount of times</source>
        <translation>Jouer le son et le message de l’alarme un nombre de fois donné</translation>
    </message>
    <message>
        <source>Number of times alarm sound and message is played</source>
        <translation>Nombre de fois où le son et le message de l’alarme sont joués</translation>
    </message>
    <message>
        <source>Use message in alarm</source>
        <translation>Utiliser un message pour l’alarme</translation>
    </message>
    <message>
        <source>Message spoken on alarm</source>
        <translation>Message prononcé lors de l’alarme</translation>
    </message>
    <message>
        <source>Should item be in scanning</source>
        <translation>Inclure l’élément dans le défilement</translation>
    </message>
    <message>
        <source>Move this item towards begining of scanning</source>
        <translation>Déplacer l’élément vers le début du défilement</translation>
    </message>
    <message>
        <source>Move this item towards end of scanning</source>
        <translation>Déplacer l’élément vers la fin du défilement</translation>
    </message>
    <message>
        <source>Press to select image for this item</source>
        <translation>Cliquez pour choisir l’image de cet élément</translation>
    </message>
    <message>
        <source>Settings for scaning item</source>
        <translation>Réglages de l’élément</translation>
    </message>
    <message>
        <source>Use shift-key modifier</source>
        <translation>Utiliser la touche Maj</translation>
    </message>
    <message>
        <source>Use control-key modifier</source>
        <translation>Utiliser la touche Ctrl</translation>
    </message>
    <message>
        <source>Use alt-key modifier</source>
        <translation>Utiliser la touche Alt</translation>
    </message>
    <message>
        <source>Use winows-key modifier</source>
        <translation>Utiliser la touche Windows</translation>
    </message>
</context>
<context>
    <name>Training</name>
    <message>
        <source>Give new model name and press start</source>
        <translation>Nommez le nouveau modèle et cliquez sur Démarrer</translation>
    </message>
    <message>
        <source>Model name may only contain numbers, letters and _</source>
        <translation>Le nom du modèle ne peut contenir que des chiffres, des lettres et _</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Apprentissage en cours…</translation>
    </message>
    <message>
        <source>Failed to start recording</source>
        <translation>Impossible de démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nom&#xa0;: </translation>
    </message>
    <message>
        <source>Name for new model. Accepts numbers, letters and _</source>
        <translation>Nom du nouveau modèle. Chiffres, lettres et _ sont acceptés</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Abort noise model training</source>
        <translation>Interrompre l’apprentissage du modèle sonore</translation>
    </message>
    <message>
        <source>Training session %1/%2. Wait 30sec before continuing</source>
        <translation>Séance d’apprentissage %1/%2. Attendez 30 s avant de continuer</translation>
    </message>
    <message>
        <source>Not enought noise</source>
        <translation>Pas assez de son</translation>
    </message>
    <message>
        <source>Not enought silence</source>
        <translation>Pas assez de silence</translation>
    </message>
    <message>
        <source>The model could not be saved</source>
        <translation>Le modèle n’a pas pu être enregistré</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>TransparencyError</name>
    <message>
        <source>An Aero theme must be used for this feature to work in Windows 7</source>
        <translation>Sous Windows 7, cette fonction nécessite un thème Aero</translation>
    </message>
    <message>
        <source>
This message will close in 10 seconds</source>
        <translation>
Ce message se fermera dans 10 secondes</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>TransparencyWarning</name>
    <message>
        <source>Why is this unavailable?</source>
        <translation>Pourquoi est-ce indisponible&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>Hello</source>
        <translation>Bonjour</translation>
    </message>
</context>
<context>
    <name>VoiceRows</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>WakeupWindow</name>
    <message>
        <source>Wakeup icon</source>
        <translation>Icône de réveil</translation>
    </message>
</context>
<context>
    <name>ZWaveBoxRows</name>
    <message>
        <source>Connection test</source>
        <translation>Test de connexion</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Supprimer l’appareil</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Inclusion</translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Wakeup</source>
        <translation>Réveiller</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>démarrage</translation>
    </message>
    <message>
        <source>successful</source>
        <translation>réussite</translation>
    </message>
    <message>
        <source>failed, timeout</source>
        <translation>échec, délai dépassé</translation>
    </message>
    <message>
        <source>failed, group was full</source>
        <translation>échec, groupe complet</translation>
    </message>
    <message>
        <source>failed, nothing detected</source>
        <translation>échec, rien n’a été détecté</translation>
    </message>
    <message>
        <source>failed, no connection</source>
        <translation>échec, pas de connexion</translation>
    </message>
    <message>
        <source>failed, unknown command</source>
        <translation>échec, commande inconnue</translation>
    </message>
    <message>
        <source>failed, I/O error</source>
        <translation>échec, erreur d’E/S</translation>
    </message>
    <message>
        <source>failed, not valid target group</source>
        <translation>échec, groupe cible non valide</translation>
    </message>
    <message>
        <source>Unknown command ID, </source>
        <translation>Identifiant de commande inconnu, </translation>
    </message>
    <message>
        <source>Used port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Seeking transmiters. %1 tests remaining</source>
        <translation>Recherche d’émetteurs. Tests restants&#xa0;: %1</translation>
    </message>
    <message>
        <source>Include ZCB</source>
        <translation>Inclure le ZCB</translation>
    </message>
    <message>
        <source>Exclude ZCB</source>
        <translation>Exclure le ZCB</translation>
    </message>
    <message>
        <source>Target group</source>
        <translation>Groupe cible</translation>
    </message>
    <message>
        <source>Clear group</source>
        <translation>Vider le groupe</translation>
    </message>
    <message>
        <source>Time remaining %1</source>
        <translation>Temps restant %1</translation>
    </message>
</context>
<context>
    <name>ZWaveRows</name>
    <message>
        <source>Send mode: </source>
        <translation>Mode d’envoi&#xa0;: </translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Association</translation>
    </message>
    <message>
        <source>Use direct associations</source>
        <translation>Utiliser les associations directes</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Set scene</source>
        <translation>Activer une scène</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Used group</source>
        <translation>Groupe utilisé</translation>
    </message>
</context>
<context>
    <name>defaults</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
</TS>
