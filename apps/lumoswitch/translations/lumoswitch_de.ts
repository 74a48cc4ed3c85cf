<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Selected action</source>
        <translation>Gewählte Aktion</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Reset image</source>
        <translation>Standardbild</translation>
    </message>
    <message>
        <source>Scroll amount</source>
        <translation>Scrollweite</translation>
    </message>
</context>
<context>
    <name>ActionLists</name>
    <message>
        <source>Used actions</source>
        <translation>Verwendete Aktionen</translation>
    </message>
    <message>
        <source>Move action to the other list</source>
        <translation>Aktion in die andere Liste verschieben</translation>
    </message>
    <message>
        <source>Unused actions</source>
        <translation>Übrige Aktionen</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Aktion hinzufügen</translation>
    </message>
    <message>
        <source>Remove action</source>
        <translation>Aktion entfernen</translation>
    </message>
</context>
<context>
    <name>Activators</name>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Activating mouse buttons</source>
        <translation>Auslösende Maustasten</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Activating keyboard keys</source>
        <translation>Auslösende Tasten</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Geräusch</translation>
    </message>
    <message>
        <source>Activating noises</source>
        <translation>Auslösende Geräusche</translation>
    </message>
</context>
<context>
    <name>AdvancedOptions</name>
    <message>
        <source>Wait time</source>
        <translation>Wartezeit</translation>
    </message>
    <message>
        <source>Sleep select time</source>
        <translation>Wahlzeit für Ruhemodus</translation>
    </message>
    <message>
        <source>Default click time</source>
        <translation>Zeit für Standardklick</translation>
    </message>
    <message>
        <source>Repeat time</source>
        <translation>Wiederholzeit</translation>
    </message>
    <message>
        <source>Deadzone size</source>
        <translation>Toleranzbereich</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Farbe </translation>
    </message>
    <message>
        <source>Lock Color </source>
        <translation>Sperrfarbe </translation>
    </message>
    <message>
        <source>Indicator transparency</source>
        <translation>Transparenz der Anzeige</translation>
    </message>
    <message>
        <source>Indicator border width</source>
        <translation>Randbreite der Anzeige</translation>
    </message>
    <message>
        <source>Border Color </source>
        <translation>Randfarbe </translation>
    </message>
    <message>
        <source>Click position color </source>
        <translation>Farbe des Klickpunkts </translation>
    </message>
    <message>
        <source>Wakeup icon edge</source>
        <translation>Rand für Wecksymbol</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Wakeup position</source>
        <translation>Position des Wecksymbols</translation>
    </message>
    <message>
        <source>Wakeup hide amount</source>
        <translation>Verdeckter Anteil</translation>
    </message>
    <message>
        <source>Disable window preview in taskbar</source>
        <translation>Fenstervorschau in der Taskleiste abschalten</translation>
    </message>
    <message>
        <source>Device has to be restarted for this setting to take effect</source>
        <translation>Diese Einstellung wird erst nach einem Neustart des Geräts wirksam</translation>
    </message>
    <message>
        <source>Use default left click in:</source>
        <translation>Linksklick als Standard im:</translation>
    </message>
    <message>
        <source>Hide popup when using default left click in:</source>
        <translation>Menü bei Standard-Linksklick ausblenden im:</translation>
    </message>
    <message>
        <source>Standard mode</source>
        <translation>Standardmodus</translation>
    </message>
    <message>
        <source>Fullscreen write mode</source>
        <translation>Vollbild-Schreibmodus</translation>
    </message>
    <message>
        <source>Popup display settings</source>
        <translation>Darstellung des Menüs</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Symbolgröße</translation>
    </message>
    <message>
        <source>Displayed actions</source>
        <translation>Angezeigte Aktionen</translation>
    </message>
    <message>
        <source>Initially displayed</source>
        <translation>Zuerst angezeigt</translation>
    </message>
</context>
<context>
    <name>Alarm</name>
    <message>
        <source>no message set</source>
        <translation>keine Nachricht festgelegt</translation>
    </message>
</context>
<context>
    <name>AlarmActuatorPanel</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Stop alarm</source>
        <translation>Alarm beenden</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Time within which a second press stops the alarm</source>
        <translation>Zeit, in der ein zweiter Druck den Alarm beendet</translation>
    </message>
</context>
<context>
    <name>AlarmSettings</name>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Volume of alarm sound</source>
        <translation>Lautstärke des Alarmtons</translation>
    </message>
    <message>
        <source>Use sound file</source>
        <translation>Audiodatei verwenden</translation>
    </message>
    <message>
        <source>Used sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Dauerhaft</translation>
    </message>
    <message>
        <source>Limited times</source>
        <translation>Begrenzte Anzahl</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>Use message</source>
        <translation>Nachricht verwenden</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>AlarmWindow</name>
    <message>
        <source>Alarm window</source>
        <translation>Alarmfenster</translation>
    </message>
    <message>
        <source>Stop alarm</source>
        <translation>Alarm beenden</translation>
    </message>
    <message>
        <source>Press again to stop</source>
        <translation>Zum Beenden erneut drücken</translation>
    </message>
</context>
<context>
    <name>AllInOneActuatorPanel</name>
    <message>
        <source>All in one</source>
        <translation>Alles in einem</translation>
    </message>
    <message>
        <source>All-in-one</source>
        <translation>Alles in einem</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Clear picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Clear name</source>
        <translation>Namen entfernen</translation>
    </message>
</context>
<context>
    <name>AnnouncingInputListener</name>
    <message>
        <source>Started listening input</source>
        <translation>Eingaben werden erfasst</translation>
    </message>
    <message>
        <source>Stopped listening input</source>
        <translation>Eingaben werden nicht mehr erfasst</translation>
    </message>
</context>
<context>
    <name>AppearanceSettings</name>
    <message>
        <source>Appearance settings</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 Zeilen</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Reset colors</source>
        <translation>Farben zurücksetzen</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Could not create mutex.</source>
        <translation>Der Mutex konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Application is already running.</source>
        <translation>Das Programm läuft bereits.</translation>
    </message>
    <message>
        <source>Startup minimized</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Press button &lt;identifier&gt;</source>
        <translation>Taster &lt;identifier&gt; drücken</translation>
    </message>
    <message>
        <source>Perform &lt;function&gt; of button</source>
        <translation>Funktion &lt;function&gt; des Tasters ausführen</translation>
    </message>
    <message>
        <source>Use &lt;target&gt; of button funktion</source>
        <translation>Ziel &lt;target&gt; der Tasterfunktion verwenden</translation>
    </message>
</context>
<context>
    <name>AutoClicker</name>
    <message>
        <source>Release</source>
        <translation>Loslassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AutoClickerPage</name>
    <message>
        <source>Auto clicker</source>
        <translation>Autoklick</translation>
    </message>
    <message>
        <source>Use auto clicker</source>
        <translation>Autoklick verwenden</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Hide advanced options</source>
        <translation>Weitere Optionen ausblenden</translation>
    </message>
    <message>
        <source>Show advanced options</source>
        <translation>Weitere Optionen anzeigen</translation>
    </message>
</context>
<context>
    <name>BJCommandRows</name>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Command to be send to PerseoCmd.exe. This can be found from BJ Control software</source>
        <translation>Befehl, der an PerseoCmd.exe gesendet wird. Sie finden ihn in der Software BJ Control</translation>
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
        <translation>Allgemeine Einstellung</translation>
    </message>
</context>
<context>
    <name>Button</name>
    <message>
        <source>Button</source>
        <translation>Taster</translation>
    </message>
</context>
<context>
    <name>ButtonTitle</name>
    <message>
        <source>Remove button?</source>
        <translation>Taster entfernen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Press to rename this button</source>
        <translation>Klicken, um diesen Taster umzubenennen</translation>
    </message>
    <message>
        <source>General settings for this button</source>
        <translation>Allgemeine Einstellungen dieses Tasters</translation>
    </message>
    <message>
        <source>Remove this button</source>
        <translation>Diesen Taster entfernen</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>New empty button</source>
        <translation>Neuer leerer Taster</translation>
    </message>
    <message>
        <source>Add button with no activating device</source>
        <translation>Taster ohne auslösendes Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Capturing input:</source>
        <translation>Eingaben werden erfasst:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Listen mouse buttons</source>
        <translation>Maustasten erfassen</translation>
    </message>
    <message>
        <source>Mouse buttons activate the switches</source>
        <translation>Maustasten lösen die Taster aus</translation>
    </message>
    <message>
        <source>Listen keyboard keys</source>
        <translation>Tastatur erfassen</translation>
    </message>
    <message>
        <source>Keyboard keys activate the switches</source>
        <translation>Tasten der Tastatur lösen die Taster aus</translation>
    </message>
    <message>
        <source>Delays for new buttons</source>
        <translation>Verzögerungen für neue Taster</translation>
    </message>
    <message>
        <source>Press delay</source>
        <translation>Haltezeit</translation>
    </message>
    <message>
        <source>Repeat delay</source>
        <translation>Wiederholen nach</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Scanning</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>First step delay</source>
        <translation>Zusatzzeit 1. Schritt</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Symbolgröße</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Iconsize in scanning</source>
        <translation>Größe der Symbole beim Scanning</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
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
        <translation>Neue Taster annehmen</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Select a model and press start.</source>
        <translation>Wählen Sie ein Modell und starten Sie die Aufnahme.</translation>
    </message>
    <message>
        <source>Give a noise that should pass</source>
        <translation>Machen Sie ein Geräusch, das erkannt werden soll</translation>
    </message>
    <message>
        <source>Give a noise that should not pass</source>
        <translation>Machen Sie ein Geräusch, das nicht erkannt werden soll</translation>
    </message>
    <message>
        <source>Test %1/%2</source>
        <translation>Test %1/%2</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Start automatic noise model calibration</source>
        <translation>Automatische Kalibrierung des Geräuschmodells starten</translation>
    </message>
    <message>
        <source>Start recording a sample</source>
        <translation>Aufnahme einer Probe starten</translation>
    </message>
    <message>
        <source>Abort test</source>
        <translation>Test abbrechen</translation>
    </message>
    <message>
        <source>Abort automatic noise model calibration</source>
        <translation>Automatische Kalibrierung des Geräuschmodells abbrechen</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Stop recording a sample</source>
        <translation>Aufnahme der Probe beenden</translation>
    </message>
    <message>
        <source>Rerecord</source>
        <translation>Neu aufnehmen</translation>
    </message>
    <message>
        <source>Rerecord last sample</source>
        <translation>Letzte Probe neu aufnehmen</translation>
    </message>
    <message>
        <source>Try to improve</source>
        <translation>Verbessern</translation>
    </message>
    <message>
        <source>Try to improve model with further samples</source>
        <translation>Modell mit weiteren Proben zu verbessern versuchen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Use current settings</source>
        <translation>Aktuelle Einstellungen verwenden</translation>
    </message>
    <message>
        <source>No voice detected. Redoing the test.</source>
        <translation>Kein Geräusch erkannt. Der Test wird wiederholt.</translation>
    </message>
    <message>
        <source>Error performing calibration.</source>
        <translation>Fehler bei der Kalibrierung.</translation>
    </message>
    <message>
        <source>%1 of %2 tests passed. There were %3 false negatives and %4 false positives.</source>
        <translation>Bestandene Tests: %1 von %2. Fälschlich abgelehnt: %3, fälschlich angenommen: %4.</translation>
    </message>
</context>
<context>
    <name>CellFunctions</name>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
</context>
<context>
    <name>ClickMode</name>
    <message>
        <source>Left click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Mittelklick</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Wheel up</source>
        <translation>Mausrad hoch</translation>
    </message>
    <message>
        <source>Wheel down</source>
        <translation>Mausrad runter</translation>
    </message>
    <message>
        <source>Clickable objects</source>
        <translation>Klickbare Objekte</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>Wheel amnt</source>
        <translation>Radschritte</translation>
    </message>
    <message>
        <source>Notches that the wheel turns at a time</source>
        <translation>Rasten, um die sich das Mausrad jeweils dreht</translation>
    </message>
</context>
<context>
    <name>ClickTypeModel</name>
    <message>
        <source>New action</source>
        <translation>Neue Aktion</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Ruhemodus</translation>
    </message>
    <message>
        <source>Switch program</source>
        <translation>Programm wechseln</translation>
    </message>
    <message>
        <source>Toggle default click</source>
        <translation>Standardklick ein/aus</translation>
    </message>
    <message>
        <source>Open full screen</source>
        <translation>Vollbild öffnen</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Center cursor</source>
        <translation>Zeiger zentrieren</translation>
    </message>
</context>
<context>
    <name>ColorChooser</name>
    <message>
        <source>Choose a color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>ColorsPage</name>
    <message>
        <source>Scanning</source>
        <translation>Scanning</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Used color theme</source>
        <translation>Verwendetes Farbschema</translation>
    </message>
    <message>
        <source>Window color</source>
        <translation>Fensterfarbe</translation>
    </message>
    <message>
        <source>Background color of the window</source>
        <translation>Hintergrundfarbe des Fensters</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Fill color of items</source>
        <translation>Füllfarbe der Felder</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Color of text in windows</source>
        <translation>Farbe des Textes in Fenstern</translation>
    </message>
    <message>
        <source>Target border color</source>
        <translation>Rand der Markierung</translation>
    </message>
    <message>
        <source>Border color of currently selected scanning target</source>
        <translation>Randfarbe des beim Scanning markierten Feldes</translation>
    </message>
    <message>
        <source>Target fill color </source>
        <translation>Füllung der Markierung </translation>
    </message>
    <message>
        <source>Fill color of currently selected scanning target</source>
        <translation>Füllfarbe des beim Scanning markierten Feldes</translation>
    </message>
    <message>
        <source>Target locked fill color </source>
        <translation>Füllung der Vorauswahl </translation>
    </message>
    <message>
        <source>Color of currently targeted but not selected scanning item</source>
        <translation>Farbe eines markierten, aber noch nicht gewählten Feldes</translation>
    </message>
    <message>
        <source>Category fill color </source>
        <translation>Füllung der Kategorien </translation>
    </message>
    <message>
        <source>Fill of category item</source>
        <translation>Füllfarbe eines Kategoriefeldes</translation>
    </message>
</context>
<context>
    <name>CommunicatorActuatorPanel</name>
    <message>
        <source>Communicator</source>
        <translation>Kommunikator</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>Remove text on speak</source>
        <translation>Text nach dem Sprechen löschen</translation>
    </message>
    <message>
        <source>Show alarm button</source>
        <translation>Alarmfeld anzeigen</translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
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
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ContentSettings</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Cursor, Select back</source>
        <translation>Cursor, rückwärts markieren</translation>
    </message>
    <message>
        <source>Cursor, Select forward</source>
        <translation>Cursor, vorwärts markieren</translation>
    </message>
    <message>
        <source>Cursor, Select line</source>
        <translation>Cursor, Zeile markieren</translation>
    </message>
    <message>
        <source>Cursor, Clear selection</source>
        <translation>Cursor, Markierung aufheben</translation>
    </message>
    <message>
        <source>Window, Cut</source>
        <translation>Fenster, ausschneiden</translation>
    </message>
    <message>
        <source>Window, Copy</source>
        <translation>Fenster, kopieren</translation>
    </message>
    <message>
        <source>Window, Paste</source>
        <translation>Fenster, einfügen</translation>
    </message>
    <message>
        <source>Window, Undo</source>
        <translation>Fenster, rückgängig</translation>
    </message>
    <message>
        <source>Window, Redo</source>
        <translation>Fenster, wiederholen</translation>
    </message>
    <message>
        <source>Window, Maximize</source>
        <translation>Fenster, maximieren</translation>
    </message>
    <message>
        <source>Window, Minimize</source>
        <translation>Fenster, minimieren</translation>
    </message>
    <message>
        <source>Window, Restore</source>
        <translation>Fenster, wiederherstellen</translation>
    </message>
    <message>
        <source>Window, Close</source>
        <translation>Fenster, schließen</translation>
    </message>
    <message>
        <source>Window, Show desktop</source>
        <translation>Fenster, Desktop anzeigen</translation>
    </message>
    <message>
        <source>Content settings</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprachausgabe</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <source>Alt key</source>
        <translation>Zweittaste</translation>
    </message>
    <message>
        <source>Alt Unicode</source>
        <translation>Zweit-Unicode</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Sprechen</translation>
    </message>
    <message>
        <source>Keep open in communicator</source>
        <translation>Im Kommunikator offen lassen</translation>
    </message>
</context>
<context>
    <name>CooldownSlider</name>
    <message>
        <source>Press cooldown</source>
        <translation>Sperrzeit nach Druck</translation>
    </message>
</context>
<context>
    <name>DeviceActuatorPanel</name>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Environmental control</source>
        <translation>Umfeldsteuerung</translation>
    </message>
</context>
<context>
    <name>DeviceCyclingWindow</name>
    <message>
        <source>Device cycles</source>
        <translation>Sendewiederholungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DeviceImageChooser</name>
    <message>
        <source>Device image</source>
        <translation>Gerätebild</translation>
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
        <translation>Tellstick offline</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Autorisieren</translation>
    </message>
</context>
<context>
    <name>DeviceRows</name>
    <message>
        <source>Closing..</source>
        <translation>Wird geschlossen…</translation>
    </message>
    <message>
        <source>USB device name</source>
        <translation>Name des USB-Geräts</translation>
    </message>
    <message>
        <source>Device GUID</source>
        <translation>Geräte-GUID</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
</context>
<context>
    <name>DeviceSection</name>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Find devices</source>
        <translation>Geräte suchen</translation>
    </message>
    <message>
        <source>Seek available devices such as Easywave receiver or Tellstick</source>
        <translation>Verfügbare Geräte wie Easywave-Empfänger oder Tellstick suchen</translation>
    </message>
    <message>
        <source>Closing..</source>
        <translation>Wird geschlossen…</translation>
    </message>
    <message>
        <source>device mac</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>device address</source>
        <translation>Geräteadresse</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>using</source>
        <translation>über</translation>
    </message>
</context>
<context>
    <name>DeviceSelection</name>
    <message>
        <source>Selection done</source>
        <translation>Auswahl fertig</translation>
    </message>
    <message>
        <source>Select devices</source>
        <translation>Geräte wählen</translation>
    </message>
    <message>
        <source>Send signal</source>
        <translation>Signal senden</translation>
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
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>DwellTimes</name>
    <message>
        <source>Slowest</source>
        <translation>Sehr langsam</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Sehr schnell</translation>
    </message>
</context>
<context>
    <name>EldatDevice</name>
    <message>
        <source>Device not found</source>
        <translation>Gerät nicht gefunden</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Keine Geräte</translation>
    </message>
    <message>
        <source>Requested device not found.</source>
        <translation>Das gewünschte Gerät wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Device open</source>
        <translation>Gerät verbunden</translation>
    </message>
</context>
<context>
    <name>EnvironmentPage</name>
    <message>
        <source>Housemate Z-Wave controller</source>
        <translation>HouseMate Z-Wave-Controller</translation>
    </message>
    <message>
        <source>BJ Control</source>
        <translation>BJ Control</translation>
    </message>
    <message>
        <source>PerseoCmd.exe location:</source>
        <translation>Ort von PerseoCmd.exe:</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Set location of PerseoCmd.exe</source>
        <translation>Speicherort von PerseoCmd.exe festlegen</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Execute this device</source>
        <translation>Dieses Gerät auslösen</translation>
    </message>
    <message>
        <source>No command available</source>
        <translation>Kein Befehl verfügbar</translation>
    </message>
</context>
<context>
    <name>ExitCodeRows</name>
    <message>
        <source>Needs exit code</source>
        <translation>Code zum Beenden verlangen</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Show shut down</source>
        <translation>Herunterfahren anzeigen</translation>
    </message>
</context>
<context>
    <name>FavoriteActuatorPanel</name>
    <message>
        <source>Application</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Add some favorites</source>
        <translation>Fügen Sie Favoriten hinzu</translation>
    </message>
    <message>
        <source>Open favorites folder</source>
        <translation>Favoritenordner öffnen</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Choose a file</source>
        <translation>Datei wählen</translation>
    </message>
</context>
<context>
    <name>FullScreenGrid</name>
    <message>
        <source>Communicator scanning</source>
        <translation>Kommunikator-Scanning</translation>
    </message>
</context>
<context>
    <name>FullScreenMode</name>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
</context>
<context>
    <name>FullscreenPage</name>
    <message>
        <source>Vocabulary</source>
        <translation>Wortschatz</translation>
    </message>
    <message>
        <source>Vocabulary focusing</source>
        <translation>Wortschatz ausdünnen</translation>
    </message>
    <message>
        <source>How fast unused words are removed from the vocabulary</source>
        <translation>Wie schnell ungenutzte Wörter aus dem Wortschatz entfernt werden</translation>
    </message>
    <message>
        <source>no focusing</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>very slow</source>
        <translation>sehr langsam</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>average</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>very fast</source>
        <translation>sehr schnell</translation>
    </message>
    <message>
        <source>Focusing threshold</source>
        <translation>Ausdünnen ab</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Number of lines that need to be spoken before unused words can be removed from vocabulary</source>
        <translation>Anzahl der Zeilen, die gesprochen sein müssen, bevor ungenutzte Wörter aus dem Wortschatz entfernt werden</translation>
    </message>
    <message>
        <source>Edit phrases</source>
        <translation>Sätze bearbeiten</translation>
    </message>
    <message>
        <source>Edit available phrases</source>
        <translation>Vorhandene Sätze bearbeiten</translation>
    </message>
    <message>
        <source>Reset vocabulary: </source>
        <translation>Wortschatz zurücksetzen: </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>reset vocabulary</source>
        <translation>Wortschatz zurücksetzen</translation>
    </message>
    <message>
        <source>Reset fullscreen vocabulary</source>
        <translation>Wortschatz des Vollbildmodus zurücksetzen</translation>
    </message>
    <message>
        <source>Fullscreen settings</source>
        <translation>Vollbild-Einstellungen</translation>
    </message>
    <message>
        <source>Remove text on speak</source>
        <translation>Text nach dem Sprechen löschen</translation>
    </message>
    <message>
        <source>Press selects</source>
        <translation>Beim Drücken auswählen</translation>
    </message>
    <message>
        <source>Fullscreen alarm</source>
        <translation>Alarm im Vollbild</translation>
    </message>
    <message>
        <source>Show alarm button</source>
        <translation>Alarmfeld anzeigen</translation>
    </message>
</context>
<context>
    <name>GameControllers</name>
    <message>
        <source>DirectInput error</source>
        <translation>DirectInput-Fehler</translation>
    </message>
    <message>
        <source>An error ocurred.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>GatewayChooser</name>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Gateway which to send signal throught</source>
        <translation>Gateway, über das das Signal gesendet wird</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Delays</source>
        <translation>Verzögerungen</translation>
    </message>
    <message>
        <source>Press delay</source>
        <translation>Haltezeit</translation>
    </message>
    <message>
        <source>No repeats</source>
        <translation>Keine Wiederholung</translation>
    </message>
    <message>
        <source>Repeat delay</source>
        <translation>Wiederholen nach</translation>
    </message>
    <message>
        <source>Press sound</source>
        <translation>Tastenton</translation>
    </message>
    <message>
        <source>Sound when button is pressed</source>
        <translation>Ton beim Drücken des Tasters</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Kein Ton</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Schreibmaschine</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Hohl</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Used sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>set</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Set custom press sound for button</source>
        <translation>Eigenen Tastenton für den Taster wählen</translation>
    </message>
    <message>
        <source>Press button</source>
        <translation>Taster drücken</translation>
    </message>
    <message>
        <source>Use function</source>
        <translation>Funktion verwenden</translation>
    </message>
    <message>
        <source>Activators</source>
        <translation>Auslöser</translation>
    </message>
</context>
<context>
    <name>GridSettings</name>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Long press selects key</source>
        <translation>Langer Druck wählt die Taste</translation>
    </message>
    <message>
        <source>Long press changes scanning direction</source>
        <translation>Langer Druck wechselt die Scanrichtung</translation>
    </message>
</context>
<context>
    <name>GridStepping</name>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
</context>
<context>
    <name>HotKeyActuatorPanel</name>
    <message>
        <source>Hotkey</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Name of the hotkey</source>
        <translation>Name des Tastenkürzels</translation>
    </message>
    <message>
        <source>Add hotkey to scanning list</source>
        <translation>Tastenkürzel zur Scanliste hinzufügen</translation>
    </message>
</context>
<context>
    <name>HotkeyActionRows</name>
    <message>
        <source>Predefined</source>
        <translation>Vordefiniert</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Zusatztasten</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Strg</translation>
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
        <translation>Wiederholungen</translation>
    </message>
</context>
<context>
    <name>HotkeyEditor</name>
    <message>
        <source>Preset hotkeys</source>
        <translation>Vordefinierte Kürzel</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Keypress to send.</source>
        <translation>Zu sendender Tastendruck.</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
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
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles markieren</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Desktop anzeigen</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close tab</source>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Neuer Tab</translation>
    </message>
    <message>
        <source>Undo close tab</source>
        <translation>Tab wiederherstellen</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>VolumeUp</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>VolumeDown</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Volume mute</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>VolumeMute</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>MediaTogglePlayPause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Open browser</source>
        <translation>Browser öffnen</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Open mail</source>
        <translation>E-Mail öffnen</translation>
    </message>
    <message>
        <source>LaunchMail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Window to left</source>
        <translation>Fenster nach links</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Window to right</source>
        <translation>Fenster nach rechts</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Window to up</source>
        <translation>Fenster nach oben</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Window to down</source>
        <translation>Fenster nach unten</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>Bildschirmlupe</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Close magnifier</source>
        <translation>Bildschirmlupe schließen</translation>
    </message>
</context>
<context>
    <name>ImageStepDialog</name>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
</context>
<context>
    <name>InfraredRows</name>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>learnCommand</source>
        <translation>Befehl anlernen</translation>
    </message>
    <message>
        <source>Learn an IR command</source>
        <translation>Einen Infrarotbefehl anlernen</translation>
    </message>
    <message>
        <source>Has command</source>
        <translation>Befehl angelernt</translation>
    </message>
</context>
<context>
    <name>InputRows</name>
    <message>
        <source>press selects</source>
        <translation>Beim Drücken auswählen</translation>
    </message>
    <message>
        <source>Uppercase mode</source>
        <translation>Nur Großbuchstaben</translation>
    </message>
    <message>
        <source>Launch in phrase mode</source>
        <translation>Im Satzmodus starten</translation>
    </message>
</context>
<context>
    <name>KeyActivators</name>
    <message>
        <source>Keypress to send.</source>
        <translation>Zu sendender Tastendruck.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove this key</source>
        <translation>Diese Taste entfernen</translation>
    </message>
</context>
<context>
    <name>KeyActuatorPanel</name>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
</context>
<context>
    <name>KeyField</name>
    <message>
        <source>Press a key</source>
        <translation>Taste drücken</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Exclamation point</source>
        <translation>Ausrufezeichen</translation>
    </message>
    <message>
        <source>Double quote</source>
        <translation>Anführungszeichen</translation>
    </message>
    <message>
        <source>Number sign</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>Left bracket</source>
        <translation>Eckige Klammer auf</translation>
    </message>
    <message>
        <source>Right bracket</source>
        <translation>Eckige Klammer zu</translation>
    </message>
    <message>
        <source>Ascii circum</source>
        <translation>Zirkumflex</translation>
    </message>
    <message>
        <source>Left quote</source>
        <translation>Gravis</translation>
    </message>
    <message>
        <source>Left brace</source>
        <translation>Geschw. Klammer auf</translation>
    </message>
    <message>
        <source>Right brace</source>
        <translation>Geschw. Klammer zu</translation>
    </message>
    <message>
        <source>Ascii tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <source>No break space</source>
        <translation>Festes Leerzeichen</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>PageUp</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>PageDown</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>CapsLock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>NumLock</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>ScrollLock</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Ampersand</source>
        <translation>Und-Zeichen</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apostroph</translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation>Sternchen</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Schrägstrich</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Doppelpunkt</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Kleiner als</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Greater</source>
        <translation>Größer als</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <source>At</source>
        <translation>At-Zeichen</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Backslash</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Unterstrich</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Senkrechter Strich</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>VolumeDown</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>VolumeMute</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>VolumeUp</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>MediaPlay</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>MediaStop</source>
        <translation>Wiedergabe stoppen</translation>
    </message>
    <message>
        <source>MediaPrevious</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>MediaNext</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>LaunchMail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Backtab</source>
        <translation>Umschalt+Tabulator</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>S-Abf</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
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
        <translation>Hilfe</translation>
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
        <translation>Umgekehrtes Ausrufezeichen</translation>
    </message>
    <message>
        <source>cent</source>
        <translation>Cent</translation>
    </message>
    <message>
        <source>sterling</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>currency</source>
        <translation>Währungszeichen</translation>
    </message>
    <message>
        <source>yen</source>
        <translation>Yen</translation>
    </message>
    <message>
        <source>brokenbar</source>
        <translation>Unterbrochener Strich</translation>
    </message>
    <message>
        <source>section</source>
        <translation>Paragrafzeichen</translation>
    </message>
    <message>
        <source>diaeresis</source>
        <translation>Trema</translation>
    </message>
    <message>
        <source>copyright</source>
        <translation>Copyright-Zeichen</translation>
    </message>
    <message>
        <source>ordfeminine</source>
        <translation>Weiblicher Ordinalindikator</translation>
    </message>
    <message>
        <source>guillemotleft</source>
        <translation>Linkes Guillemet</translation>
    </message>
    <message>
        <source>notsign</source>
        <translation>Negationszeichen</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>Bedingter Trennstrich</translation>
    </message>
    <message>
        <source>registered</source>
        <translation>Eingetragene Marke</translation>
    </message>
    <message>
        <source>macron</source>
        <translation>Makron</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>plusminus</source>
        <translation>Plusminus</translation>
    </message>
    <message>
        <source>twosuperior</source>
        <translation>Hochgestellte 2</translation>
    </message>
    <message>
        <source>threesuperior</source>
        <translation>Hochgestellte 3</translation>
    </message>
    <message>
        <source>acute</source>
        <translation>Akut</translation>
    </message>
    <message>
        <source>mu</source>
        <translation>Mikro</translation>
    </message>
    <message>
        <source>paragraph</source>
        <translation>Absatzzeichen</translation>
    </message>
    <message>
        <source>periodcentered</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>cedilla</source>
        <translation>Cedille</translation>
    </message>
    <message>
        <source>onesuperior</source>
        <translation>Hochgestellte 1</translation>
    </message>
    <message>
        <source>masculine</source>
        <translation>Männlicher Ordinalindikator</translation>
    </message>
    <message>
        <source>guillemotright</source>
        <translation>Rechtes Guillemet</translation>
    </message>
    <message>
        <source>onequarter</source>
        <translation>Ein Viertel</translation>
    </message>
    <message>
        <source>onehalf</source>
        <translation>Ein halb</translation>
    </message>
    <message>
        <source>threequarters</source>
        <translation>Drei Viertel</translation>
    </message>
    <message>
        <source>questiondown</source>
        <translation>Umgekehrtes Fragezeichen</translation>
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
        <translation>Malzeichen</translation>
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
        <translation>Geteiltzeichen</translation>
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
        <translation>Codeeingabe</translation>
    </message>
    <message>
        <source>SingleCandidate</source>
        <translation>Einzelner Kandidat</translation>
    </message>
    <message>
        <source>MultipleCandidate</source>
        <translation>Mehrere Kandidaten</translation>
    </message>
    <message>
        <source>PreviousCandidate</source>
        <translation>Vorheriger Kandidat</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>Moduswechsel</translation>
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
        <translation>Kana-Sperre</translation>
    </message>
    <message>
        <source>toggle</source>
        <translation>Eisu-Umschaltung</translation>
    </message>
    <message>
        <source>Hangul</source>
        <translation>Hangul</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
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
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>Grave</source>
        <translation>Gravis</translation>
    </message>
    <message>
        <source>Acute</source>
        <translation>Akut</translation>
    </message>
    <message>
        <source>Circumflex</source>
        <translation>Zirkumflex</translation>
    </message>
    <message>
        <source>Tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <source>Macron</source>
        <translation>Makron</translation>
    </message>
    <message>
        <source>Breve</source>
        <translation>Breve</translation>
    </message>
    <message>
        <source>Abovedot</source>
        <translation>Punkt oben</translation>
    </message>
    <message>
        <source>Diaeresis</source>
        <translation>Trema</translation>
    </message>
    <message>
        <source>Abovering</source>
        <translation>Ring oben</translation>
    </message>
    <message>
        <source>Doubleacute</source>
        <translation>Doppelakut</translation>
    </message>
    <message>
        <source>Caron</source>
        <translation>Hatschek</translation>
    </message>
    <message>
        <source>Cedilla</source>
        <translation>Cedille</translation>
    </message>
    <message>
        <source>Ogonek</source>
        <translation>Ogonek</translation>
    </message>
    <message>
        <source>Iota</source>
        <translation>Iota subscriptum</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Laut</translation>
    </message>
    <message>
        <source>Belowdot</source>
        <translation>Punkt unten</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Haken oben</translation>
    </message>
    <message>
        <source>Horn</source>
        <translation>Horn</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Querstrich</translation>
    </message>
    <message>
        <source>Abovecomma</source>
        <translation>Komma oben</translation>
    </message>
    <message>
        <source>Abovereversedcomma</source>
        <translation>Umgekehrtes Komma oben</translation>
    </message>
    <message>
        <source>Doublegrave</source>
        <translation>Doppelgravis</translation>
    </message>
    <message>
        <source>Belowring</source>
        <translation>Ring unten</translation>
    </message>
    <message>
        <source>Belowmacron</source>
        <translation>Makron unten</translation>
    </message>
    <message>
        <source>Belowcircumflex</source>
        <translation>Zirkumflex unten</translation>
    </message>
    <message>
        <source>Belowtilde</source>
        <translation>Tilde unten</translation>
    </message>
    <message>
        <source>Belowbreve</source>
        <translation>Breve unten</translation>
    </message>
    <message>
        <source>Belowdiaeresis</source>
        <translation>Trema unten</translation>
    </message>
    <message>
        <source>Invertedbreve</source>
        <translation>Umgekehrtes Breve</translation>
    </message>
    <message>
        <source>Belowcomma</source>
        <translation>Komma unten</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währungszeichen</translation>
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
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Lowline</source>
        <translation>Unterstrich</translation>
    </message>
    <message>
        <source>Aboveverticalline</source>
        <translation>Senkrechter Strich oben</translation>
    </message>
    <message>
        <source>Belowverticalline</source>
        <translation>Senkrechter Strich unten</translation>
    </message>
    <message>
        <source>Longsolidusoverlay</source>
        <translation>Langer überlagerter Schrägstrich</translation>
    </message>
    <message>
        <source>BassBoost</source>
        <translation>Bassverstärkung</translation>
    </message>
    <message>
        <source>BassUp</source>
        <translation>Mehr Bass</translation>
    </message>
    <message>
        <source>BassDown</source>
        <translation>Weniger Bass</translation>
    </message>
    <message>
        <source>TrebleUp</source>
        <translation>Mehr Höhen</translation>
    </message>
    <message>
        <source>TrebleDown</source>
        <translation>Weniger Höhen</translation>
    </message>
    <message>
        <source>MediaRecord</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>MediaPause</source>
        <translation>Wiedergabe pausieren</translation>
    </message>
    <message>
        <source>MediaTogglePlayPause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>OpenUrl</source>
        <translation>Adresse öffnen</translation>
    </message>
    <message>
        <source>LaunchMedia</source>
        <translation>Medienplayer</translation>
    </message>
    <message>
        <source>Launch0</source>
        <translation>Start 0</translation>
    </message>
    <message>
        <source>Launch1</source>
        <translation>Start 1</translation>
    </message>
    <message>
        <source>Launch2</source>
        <translation>Start 2</translation>
    </message>
    <message>
        <source>Launch3</source>
        <translation>Start 3</translation>
    </message>
    <message>
        <source>Launch4</source>
        <translation>Start 4</translation>
    </message>
    <message>
        <source>Launch5</source>
        <translation>Start 5</translation>
    </message>
    <message>
        <source>Launch6</source>
        <translation>Start 6</translation>
    </message>
    <message>
        <source>Launch7</source>
        <translation>Start 7</translation>
    </message>
    <message>
        <source>Launch8</source>
        <translation>Start 8</translation>
    </message>
    <message>
        <source>Launch9</source>
        <translation>Start 9</translation>
    </message>
    <message>
        <source>LaunchA</source>
        <translation>Start A</translation>
    </message>
    <message>
        <source>LaunchB</source>
        <translation>Start B</translation>
    </message>
    <message>
        <source>LaunchC</source>
        <translation>Start C</translation>
    </message>
    <message>
        <source>LaunchD</source>
        <translation>Start D</translation>
    </message>
    <message>
        <source>LaunchE</source>
        <translation>Start E</translation>
    </message>
    <message>
        <source>LaunchF</source>
        <translation>Start F</translation>
    </message>
    <message>
        <source>MonBrightnessUp</source>
        <translation>Bildschirm heller</translation>
    </message>
    <message>
        <source>MonBrightnessDown</source>
        <translation>Bildschirm dunkler</translation>
    </message>
    <message>
        <source>KeyboardLightOnOff</source>
        <translation>Tastaturbeleuchtung ein/aus</translation>
    </message>
    <message>
        <source>KeyboardBrightnessUp</source>
        <translation>Tastatur heller</translation>
    </message>
    <message>
        <source>KeyboardBrightnessDown</source>
        <translation>Tastatur dunkler</translation>
    </message>
    <message>
        <source>PowerOff</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>WakeUp</source>
        <translation>Aufwecken</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Auswerfen</translation>
    </message>
    <message>
        <source>ScreenSaver</source>
        <translation>Bildschirmschoner</translation>
    </message>
    <message>
        <source>WWW</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>LightBulb</source>
        <translation>Glühbirne</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Einkaufen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>AddFavorite</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>HotLinks</source>
        <translation>Schnellzugriff</translation>
    </message>
    <message>
        <source>BrightnessAdjust</source>
        <translation>Helligkeit einstellen</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>Finanzen</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>AudioRewind</source>
        <translation>Zurückspulen</translation>
    </message>
    <message>
        <source>BackForward</source>
        <translation>Zurück/Vorwärts</translation>
    </message>
    <message>
        <source>ApplicationLeft</source>
        <translation>Anwendung links</translation>
    </message>
    <message>
        <source>ApplicationRight</source>
        <translation>Anwendung rechts</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>ToDoList</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <source>ClearGrab</source>
        <translation>Greifen aufheben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>DOS</source>
        <translation>DOS</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>iTouch</source>
        <translation>iTouch</translation>
    </message>
    <message>
        <source>LogOff</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>Markt</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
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
        <translation>Meine Websites</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>OfficeHome</source>
        <translation>Office-Startseite</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>RotateWindows</source>
        <translation>Fenster drehen</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>SplitScreen</source>
        <translation>Geteilter Bildschirm</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>TaskPane</source>
        <translation>Aufgabenbereich</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Reisen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Xfer</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>ZoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation>Messenger</translation>
    </message>
    <message>
        <source>WebCam</source>
        <translation>Webcam</translation>
    </message>
    <message>
        <source>MailForward</source>
        <translation>Weiterleiten</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>WLAN</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>UWB</source>
        <translation>UWB</translation>
    </message>
    <message>
        <source>AudioForward</source>
        <translation>Vorspulen</translation>
    </message>
    <message>
        <source>AudioRepeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>AudioRandomPlay</source>
        <translation>Zufallswiedergabe</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>AudioCycleTrack</source>
        <translation>Tonspur wechseln</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>TopMenu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>PowerDown</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>ContrastAdjust</source>
        <translation>Kontrast einstellen</translation>
    </message>
    <message>
        <source>LaunchG</source>
        <translation>Start G</translation>
    </message>
    <message>
        <source>LaunchH</source>
        <translation>Start H</translation>
    </message>
    <message>
        <source>TouchpadToggle</source>
        <translation>Touchpad ein/aus</translation>
    </message>
    <message>
        <source>TouchpadOn</source>
        <translation>Touchpad ein</translation>
    </message>
    <message>
        <source>TouchpadOff</source>
        <translation>Touchpad aus</translation>
    </message>
    <message>
        <source>MicMute</source>
        <translation>Mikrofon aus</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>ChannelUp</source>
        <translation>Nächster Kanal</translation>
    </message>
    <message>
        <source>ChannelDown</source>
        <translation>Vorheriger Kanal</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Programmführer</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>MicVolumeUp</source>
        <translation>Mikrofon lauter</translation>
    </message>
    <message>
        <source>MicVolumeDown</source>
        <translation>Mikrofon leiser</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Finden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>MediaLast</source>
        <translation>Letztes Medium</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Energie sparen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Context1</source>
        <translation>Kontext 1</translation>
    </message>
    <message>
        <source>Context2</source>
        <translation>Kontext 2</translation>
    </message>
    <message>
        <source>Context3</source>
        <translation>Kontext 3</translation>
    </message>
    <message>
        <source>Context4</source>
        <translation>Kontext 4</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Auflegen</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Umdrehen</translation>
    </message>
    <message>
        <source>ToggleCallHangup</source>
        <translation>Anrufen/Auflegen</translation>
    </message>
    <message>
        <source>VoiceDial</source>
        <translation>Sprachwahl</translation>
    </message>
    <message>
        <source>LastNumberRedial</source>
        <translation>Wahlwiederholung</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>CameraFocus</source>
        <translation>Fokus</translation>
    </message>
</context>
<context>
    <name>KeyRows</name>
    <message>
        <source>Pick a character for %1</source>
        <translation>Zeichen für %1 wählen</translation>
    </message>
    <message>
        <source>Unicode characters</source>
        <translation>Unicode-Zeichen</translation>
    </message>
</context>
<context>
    <name>KeyWindow</name>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Key press</source>
        <translation>Tastendruck</translation>
    </message>
</context>
<context>
    <name>KeyboardScanningMode</name>
    <message>
        <source>Scanning</source>
        <translation>Scanning</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Langer Druck</translation>
    </message>
</context>
<context>
    <name>KeyboardSteppingWindow</name>
    <message>
        <source>Keyboard scanning</source>
        <translation>Tastatur-Scanning</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Use English translation</source>
        <translation>Programm auf Englisch verwenden</translation>
    </message>
    <message>
        <source>Use French translation</source>
        <translation>Programm auf Französisch verwenden</translation>
    </message>
    <message>
        <source>Use German translation</source>
        <translation>Programm auf Deutsch verwenden</translation>
    </message>
    <message>
        <source>Use Finnish translation</source>
        <translation>Programm auf Finnisch verwenden</translation>
    </message>
    <message>
        <source>Use Swedish translation</source>
        <translation>Programm auf Schwedisch verwenden</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>Language change requires the application to be restarted. Shut down now?</source>
        <translation>Für den Sprachwechsel muss das Programm neu gestartet werden. Jetzt beenden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>LanguageRows</name>
    <message>
        <source>Used layout</source>
        <translation>Belegung</translation>
    </message>
</context>
<context>
    <name>LanguageSelectRow</name>
    <message>
        <source>Used language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
</context>
<context>
    <name>LayoutChooser</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Choose, copy or edit keyboard layouts</source>
        <translation>Tastaturlayouts wählen, kopieren oder bearbeiten</translation>
    </message>
</context>
<context>
    <name>LayoutEditor</name>
    <message>
        <source>Layout editting</source>
        <translation>Layout bearbeiten</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Entfernen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove item?</source>
        <translation>Feld entfernen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridAppendItem</name>
    <message>
        <source>Add item</source>
        <translation>Feld hinzufügen</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridGroupItem</name>
    <message>
        <source>Upper text</source>
        <translation>Oberer Text</translation>
    </message>
    <message>
        <source>Lower text</source>
        <translation>Unterer Text</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridImageItem</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridItemContainer</name>
    <message>
        <source>Move %1 back</source>
        <translation>%1 nach vorn verschieben</translation>
    </message>
    <message>
        <source>Move %1 forward</source>
        <translation>%1 nach hinten verschieben</translation>
    </message>
    <message>
        <source>Add an item before %1</source>
        <translation>Feld vor %1 einfügen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridPage</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridTextItem</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>LayoutEditorList</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
</context>
<context>
    <name>LayoutEditorUnicodeTable</name>
    <message>
        <source>Unicode block</source>
        <translation>Unicode-Block</translation>
    </message>
</context>
<context>
    <name>LayoutsConfiguration</name>
    <message>
        <source>Copy</source>
        <translation>Kopie</translation>
    </message>
</context>
<context>
    <name>ListedTarget</name>
    <message>
        <source>Send signal</source>
        <translation>Signal senden</translation>
    </message>
</context>
<context>
    <name>LiveDeviceRows</name>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Device set up in TelldusLive</source>
        <translation>In TelldusLive eingerichtetes Gerät</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The settings could not be saved. Check that there is room on the disk.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden. Prüfen Sie, ob auf dem Datenträger Platz frei ist.</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Ohne Speichern schließen</translation>
    </message>
</context>
<context>
    <name>ManualTest</name>
    <message>
        <source>Bounds</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>Upper and lower bounds for accepted varianse. Tighter bounds mean more selective noie detection.</source>
        <translation>Ober- und Untergrenze der zulässigen Varianz. Engere Grenzen machen die Erkennung wählerischer.</translation>
    </message>
    <message>
        <source>Lower bound</source>
        <translation>Untergrenze</translation>
    </message>
    <message>
        <source>Upper bound</source>
        <translation>Obergrenze</translation>
    </message>
    <message>
        <source>Dist. cutoff</source>
        <translation>Verteilungsgrenze</translation>
    </message>
    <message>
        <source>Percentage of data that is allowed to be on single center in model. Lower is usually beter.</source>
        <translation>Anteil der Daten, der auf ein einzelnes Zentrum des Modells fallen darf. Weniger ist meist besser.</translation>
    </message>
    <message>
        <source>variance: </source>
        <translation>Varianz: </translation>
    </message>
    <message>
        <source>Top center: </source>
        <translation>Größtes Zentrum: </translation>
    </message>
    <message>
        <source>Passes test: </source>
        <translation>Test bestanden: </translation>
    </message>
    <message>
        <source>Passes variance: </source>
        <translation>Varianz passt: </translation>
    </message>
    <message>
        <source>Has data: </source>
        <translation>Daten vorhanden: </translation>
    </message>
    <message>
        <source>Passes top center: </source>
        <translation>Größtes Zentrum passt: </translation>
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
        <translation>Steuerbefehle</translation>
    </message>
    <message>
        <source>Commands for switch itself</source>
        <translation>Befehle für das Programm selbst</translation>
    </message>
    <message>
        <source>Pause noise switch</source>
        <translation>Geräuschtaster anhalten</translation>
    </message>
    <message>
        <source>Resume using noise switch</source>
        <translation>Geräuschtaster fortsetzen</translation>
    </message>
    <message>
        <source>Resume input listening</source>
        <translation>Eingabeerfassung fortsetzen</translation>
    </message>
    <message>
        <source>Pause input listening</source>
        <translation>Eingabeerfassung anhalten</translation>
    </message>
    <message>
        <source>Mute program audio</source>
        <translation>Programmton ausschalten</translation>
    </message>
    <message>
        <source>Unmute program audio</source>
        <translation>Programmton einschalten</translation>
    </message>
    <message>
        <source>Put auto clicker to sleep</source>
        <translation>Autoklick in Ruhemodus</translation>
    </message>
    <message>
        <source>Wake auto clicker</source>
        <translation>Autoklick aufwecken</translation>
    </message>
    <message>
        <source>Center mouse</source>
        <translation>Zeiger zentrieren</translation>
    </message>
    <message>
        <source>Use this</source>
        <translation>Dies verwenden</translation>
    </message>
</context>
<context>
    <name>MouseActivators</name>
    <message>
        <source>Listen left mouse button</source>
        <translation>Linke Maustaste erfassen</translation>
    </message>
    <message>
        <source>Listen middle mouse button</source>
        <translation>Mittlere Maustaste erfassen</translation>
    </message>
    <message>
        <source>Listen right mouse button</source>
        <translation>Rechte Maustaste erfassen</translation>
    </message>
</context>
<context>
    <name>MouseActuatorPanel</name>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
</context>
<context>
    <name>MouseGrids</name>
    <message>
        <source>Button click</source>
        <translation>Mausklick</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Additional functions</source>
        <translation>Weitere Funktionen</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Clickable objects</source>
        <translation>Klickbare Objekte</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Window under cursor</source>
        <translation>Fenster unter dem Zeiger</translation>
    </message>
    <message>
        <source>Single left click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Double left click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>Single right click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Mittelklick</translation>
    </message>
    <message>
        <source>Press and hold</source>
        <translation>Gedrückt halten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Toggle desktop</source>
        <translation>Desktop anzeigen</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>Nach vorn holen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Release button</source>
        <translation>Taste loslassen</translation>
    </message>
</context>
<context>
    <name>MouseScanningMode</name>
    <message>
        <source>Scanning</source>
        <translation>Scanning</translation>
    </message>
    <message>
        <source>Fast speed</source>
        <translation>Schnelles Tempo</translation>
    </message>
    <message>
        <source>p/s</source>
        <translation>px/s</translation>
    </message>
    <message>
        <source>Full speed of the pointer</source>
        <translation>Volles Tempo des Zeigers</translation>
    </message>
    <message>
        <source>Slow speed</source>
        <translation>Langsames Tempo</translation>
    </message>
    <message>
        <source>Speed of the pointer at the start of a move, and after a press at full speed</source>
        <translation>Tempo des Zeigers zu Beginn einer Bewegung und nach einem Druck bei vollem Tempo</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>How quickly the pointer reaches its full speed</source>
        <translation>Wie schnell der Zeiger sein volles Tempo erreicht</translation>
    </message>
    <message>
        <source>Wheel delay</source>
        <translation>Mausrad-Intervall</translation>
    </message>
    <message>
        <source>Time between two notches of the wheel</source>
        <translation>Zeit zwischen zwei Rasten des Mausrads</translation>
    </message>
</context>
<context>
    <name>MouseSteppingWindow</name>
    <message>
        <source>Mouse scanning</source>
        <translation>Maus-Scanning</translation>
    </message>
</context>
<context>
    <name>MoveMode</name>
    <message>
        <source>Move</source>
        <translation>Bewegen</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Pixels to the right with each press</source>
        <translation>Pixel nach rechts bei jedem Druck</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Pixels upwards with each press</source>
        <translation>Pixel nach oben bei jedem Druck</translation>
    </message>
</context>
<context>
    <name>NewTargetRow</name>
    <message>
        <source>New device</source>
        <translation>Neues Gerät</translation>
    </message>
    <message>
        <source>Type a name for the device</source>
        <translation>Gerätenamen eingeben</translation>
    </message>
    <message>
        <source>Name of the device</source>
        <translation>Name des Geräts</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>NoiseActivators</name>
    <message>
        <source>No noise models. Train one in the noise recognition settings.</source>
        <translation>Keine Geräuschmodelle. Trainieren Sie eines in den Einstellungen der Geräuscherkennung.</translation>
    </message>
</context>
<context>
    <name>NoisePage</name>
    <message>
        <source>Noise recognition</source>
        <translation>Geräuscherkennung</translation>
    </message>
    <message>
        <source>Unable to use noise recognition. Check that microphone exists.</source>
        <translation>Die Geräuscherkennung ist nicht verfügbar. Prüfen Sie, ob ein Mikrofon angeschlossen ist.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Noise sensitivity for starting detection</source>
        <translation>Wie leicht ein Geräusch die Erkennung startet</translation>
    </message>
    <message>
        <source>very high</source>
        <translation>sehr hoch</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>Noise timeout</source>
        <translation>Längste Geräuschdauer</translation>
    </message>
    <message>
        <source>Maximum length of one noise recording in recognition</source>
        <translation>Höchstdauer einer Geräuschaufnahme bei der Erkennung</translation>
    </message>
    <message>
        <source>Use failed recognition sound</source>
        <translation>Ton bei fehlgeschlagener Erkennung</translation>
    </message>
    <message>
        <source>Play failure sound when a noise isn&apos;t recognised</source>
        <translation>Einen Ton abspielen, wenn ein Geräusch nicht erkannt wird</translation>
    </message>
    <message>
        <source>Available models</source>
        <translation>Vorhandene Modelle</translation>
    </message>
    <message>
        <source>Remove model</source>
        <translation>Modell entfernen</translation>
    </message>
    <message>
        <source>Remove selected noise model</source>
        <translation>Gewähltes Geräuschmodell entfernen</translation>
    </message>
    <message>
        <source>Mode: </source>
        <translation>Modus: </translation>
    </message>
    <message>
        <source>Don&apos;t use</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Don&apos;t use noise recognition</source>
        <translation>Geräuscherkennung nicht verwenden</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Detect noise and activate buttons</source>
        <translation>Geräusche erkennen und Taster auslösen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Test noise models</source>
        <translation>Geräuschmodelle testen</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Trainieren</translation>
    </message>
    <message>
        <source>Train new noise model</source>
        <translation>Neues Geräuschmodell trainieren</translation>
    </message>
    <message>
        <source>Test mode: </source>
        <translation>Testmodus: </translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Perform automated calibration of noise model</source>
        <translation>Geräuschmodell automatisch kalibrieren</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Perform manual calibration of noise model</source>
        <translation>Geräuschmodell von Hand kalibrieren</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme läuft</translation>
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
        <translation>Einstellungen der Objektsuche</translation>
    </message>
    <message>
        <source>Object Delay</source>
        <translation>Zeit je Objekt</translation>
    </message>
    <message>
        <source>First step delay</source>
        <translation>Zusatzzeit 1. Schritt</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>Instant mouse move</source>
        <translation>Zeiger sofort versetzen</translation>
    </message>
    <message>
        <source>transit speed</source>
        <translation>Bewegungstempo</translation>
    </message>
    <message>
        <source>p/s</source>
        <translation>px/s</translation>
    </message>
    <message>
        <source>Screen regions</source>
        <translation>Bildschirmbereiche</translation>
    </message>
    <message>
        <source>Pointer radius</source>
        <translation>Zeigerradius</translation>
    </message>
    <message>
        <source>p</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Pointer transparency</source>
        <translation>Zeigertransparenz</translation>
    </message>
    <message>
        <source>Pointer color</source>
        <translation>Zeigerfarbe</translation>
    </message>
    <message>
        <source>Brdr. width</source>
        <translation>Randbreite</translation>
    </message>
    <message>
        <source>brdr. color</source>
        <translation>Randfarbe</translation>
    </message>
</context>
<context>
    <name>Offline433Rows</name>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Type of the receiving device</source>
        <translation>Typ des Empfängers</translation>
    </message>
    <message>
        <source>Code switch</source>
        <translation>Codeschalter</translation>
    </message>
    <message>
        <source>Selflearning switch</source>
        <translation>Selbstlernender Schalter</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Klingel</translation>
    </message>
    <message>
        <source>House code</source>
        <translation>Hauscode</translation>
    </message>
    <message>
        <source>Unit C.</source>
        <translation>Gerätecode</translation>
    </message>
    <message>
        <source>Unitcode of the signal</source>
        <translation>Gerätecode des Signals</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>Key code of the signal</source>
        <translation>Tastencode des Signals</translation>
    </message>
</context>
<context>
    <name>PhraseDraft</name>
    <message>
        <source>no valid translation</source>
        <translation>keine Übersetzung</translation>
    </message>
    <message>
        <source>Enter text here</source>
        <translation>Text hier eingeben</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Phrase editor</source>
        <translation>Satzeditor</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Clear image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Sätze</translation>
    </message>
    <message>
        <source>add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>set categories</source>
        <translation>Kategorien wählen</translation>
    </message>
    <message>
        <source>Remove from category</source>
        <translation>Aus Kategorie entfernen</translation>
    </message>
    <message>
        <source>The phrases could not be saved.</source>
        <translation>Die Sätze konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PointerPage</name>
    <message>
        <source>Pointer image</source>
        <translation>Zeigerbild</translation>
    </message>
    <message>
        <source>Use a pointer</source>
        <translation>Großen Zeiger verwenden</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Farbe </translation>
    </message>
    <message>
        <source>Animate</source>
        <translation>Animieren</translation>
    </message>
    <message>
        <source>Animation size</source>
        <translation>Animationsgröße</translation>
    </message>
    <message>
        <source>Animation delay</source>
        <translation>Animationsverzögerung</translation>
    </message>
    <message>
        <source>Pointer guidelines</source>
        <translation>Hilfslinien am Zeiger</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Switch moving</source>
        <translation>Bei Bewegung per Taster</translation>
    </message>
    <message>
        <source>moving</source>
        <translation>Bei jeder Bewegung</translation>
    </message>
    <message>
        <source>always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
</context>
<context>
    <name>PressFeedback</name>
    <message>
        <source>Typewriter</source>
        <translation>Schreibmaschine</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Hohl</translation>
    </message>
</context>
<context>
    <name>ProgramSettingsPage</name>
    <message>
        <source>User interface language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Application launching</source>
        <translation>Programmstart</translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation>Mit Windows starten</translation>
    </message>
    <message>
        <source>Launch Sorvane Switch on windows startup</source>
        <translation>Sorvane Switch beim Start von Windows starten</translation>
    </message>
    <message>
        <source>Launch minimized</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Launch Sorvane Switch minimized</source>
        <translation>Sorvane Switch minimiert starten</translation>
    </message>
    <message>
        <source>Launch full screen</source>
        <translation>Im Vollbild starten</translation>
    </message>
    <message>
        <source>Launch Sorvane Switch in fullscreen mode</source>
        <translation>Sorvane Switch im Vollbildmodus starten</translation>
    </message>
    <message>
        <source>Save options</source>
        <translation>Speichern und Sichern</translation>
    </message>
    <message>
        <source>Program version: %1</source>
        <translation>Programmversion: %1</translation>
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
        <translation>Taste</translation>
    </message>
    <message>
        <source>Key code of the signal</source>
        <translation>Tastencode des Signals</translation>
    </message>
</context>
<context>
    <name>ReceiverPortRow</name>
    <message>
        <source>Used COM: </source>
        <translation>COM-Port: </translation>
    </message>
    <message>
        <source>COM port of used Eldat Easywave USB stick</source>
        <translation>COM-Port des verwendeten Eldat-Easywave-USB-Sticks</translation>
    </message>
</context>
<context>
    <name>RecordingButtons</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
</context>
<context>
    <name>RowScanner</name>
    <message>
        <source>row</source>
        <translation>Zeile</translation>
    </message>
</context>
<context>
    <name>SaveOptions</name>
    <message>
        <source>Made backup with name:&lt;br&gt;</source>
        <translation>Sicherung erstellt unter dem Namen:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Failed to make backup</source>
        <translation>Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Open save folder</source>
        <translation>Datenordner öffnen</translation>
    </message>
    <message>
        <source>Open data save location</source>
        <translation>Speicherort der Daten öffnen</translation>
    </message>
    <message>
        <source>Make backup</source>
        <translation>Sicherung erstellen</translation>
    </message>
    <message>
        <source>Make backup of current settings</source>
        <translation>Aktuelle Einstellungen sichern</translation>
    </message>
    <message>
        <source>This will cause program to shut down</source>
        <translation>Das Programm wird dabei beendet</translation>
    </message>
    <message>
        <source>Load backup</source>
        <translation>Sicherung laden</translation>
    </message>
    <message>
        <source>Load settings from backup file</source>
        <translation>Einstellungen aus einer Sicherungsdatei laden</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>There are unsaved changes in settings. Save them?
 You have %1 seconds to decide</source>
        <translation>Die Einstellungen wurden geändert. Änderungen speichern?
Sie haben %1 s Zeit für die Entscheidung</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SavingScreen</name>
    <message>
        <source>Saving vocabulary</source>
        <translation>Wortschatz wird gespeichert</translation>
    </message>
</context>
<context>
    <name>ScanningRows</name>
    <message>
        <source>Scanning</source>
        <translation>Scanning</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Startverzögerung</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>Repress time</source>
        <translation>Zeit für erneuten Druck</translation>
    </message>
    <message>
        <source>Long press time</source>
        <translation>Zeit für langen Druck</translation>
    </message>
</context>
<context>
    <name>ScanningSettings</name>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>points</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Startverzögerung</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholungen</translation>
    </message>
</context>
<context>
    <name>SettingsPages</name>
    <message>
        <source>Program settings</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprachausgabe</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>Auto clicker</source>
        <translation>Autoklick</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Environment control</source>
        <translation>Umfeldsteuerung</translation>
    </message>
    <message>
        <source>Noise recognition</source>
        <translation>Geräuscherkennung</translation>
    </message>
</context>
<context>
    <name>SingleKeyMode</name>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Keypress to send.</source>
        <translation>Zu sendender Tastendruck.</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Show key information popup</source>
        <translation>Taste in einem Fenster anzeigen</translation>
    </message>
    <message>
        <source>Key information popup grabs focus</source>
        <translation>Tastenfenster erhält den Fokus</translation>
    </message>
</context>
<context>
    <name>SpeechPage</name>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>Program voice</source>
        <translation>Programmstimme</translation>
    </message>
    <message>
        <source>Voice used by the Switch</source>
        <translation>Stimme, mit der das Programm spricht</translation>
    </message>
    <message>
        <source>Volume level for program voice</source>
        <translation>Lautstärke der Programmstimme</translation>
    </message>
    <message>
        <source>User voice</source>
        <translation>Eigene Stimme</translation>
    </message>
    <message>
        <source>Voice of the user</source>
        <translation>Stimme, mit der Sie sprechen</translation>
    </message>
    <message>
        <source>Volume level for user voice</source>
        <translation>Lautstärke der eigenen Stimme</translation>
    </message>
    <message>
        <source>Speak when scanning</source>
        <translation>Ansagen beim Scanning</translation>
    </message>
    <message>
        <source>Speak on shortcut scanning</source>
        <translation>Verknüpfungen ansagen</translation>
    </message>
    <message>
        <source>Speak shortcut name on scanning</source>
        <translation>Namen der Verknüpfung beim Scanning ansagen</translation>
    </message>
    <message>
        <source>Speak on device scanning</source>
        <translation>Geräte ansagen</translation>
    </message>
    <message>
        <source>Speak device name on scanning</source>
        <translation>Namen des Geräts beim Scanning ansagen</translation>
    </message>
    <message>
        <source>Speak on all-in-one scanning</source>
        <translation>Funktionen in „Alles in einem“ ansagen</translation>
    </message>
    <message>
        <source>Speak target function name in all-in-one scanning</source>
        <translation>Namen der Funktion beim Scanning in „Alles in einem“ ansagen</translation>
    </message>
    <message>
        <source>Speak on meta scanning</source>
        <translation>Steuerbefehle ansagen</translation>
    </message>
    <message>
        <source>Speak target function name in meta scanning</source>
        <translation>Namen des Steuerbefehls beim Scanning ansagen</translation>
    </message>
    <message>
        <source>Speak on hot key scanning</source>
        <translation>Tastenkürzel ansagen</translation>
    </message>
    <message>
        <source>Speak hotkey name on scanning</source>
        <translation>Namen des Tastenkürzels beim Scanning ansagen</translation>
    </message>
    <message>
        <source>Speak on mouse scanning</source>
        <translation>Mausfunktionen ansagen</translation>
    </message>
    <message>
        <source>Speak item name on mouse scanning</source>
        <translation>Namen des Feldes beim Maus-Scanning ansagen</translation>
    </message>
    <message>
        <source>Speak on keyboard scanning</source>
        <translation>Tasten ansagen</translation>
    </message>
    <message>
        <source>Speak item name on keyboard scannig</source>
        <translation>Namen des Feldes beim Tastatur-Scanning ansagen</translation>
    </message>
    <message>
        <source>Speak on text scanning</source>
        <translation>Texte ansagen</translation>
    </message>
    <message>
        <source>Speak item name on text scanning</source>
        <translation>Namen des Feldes beim Text-Scanning ansagen</translation>
    </message>
    <message>
        <source>Speech in fullscreen mode</source>
        <translation>Ansagen im Vollbildmodus</translation>
    </message>
    <message>
        <source>Speak button name on selection</source>
        <translation>Feld bei der Auswahl ansagen</translation>
    </message>
    <message>
        <source>Speak button name when it is selected</source>
        <translation>Namen des Feldes ansagen, wenn es gewählt wird</translation>
    </message>
    <message>
        <source>Speak on scanning</source>
        <translation>Beim Scanning ansagen</translation>
    </message>
    <message>
        <source>Speak button name on scanning</source>
        <translation>Namen des Feldes beim Scanning ansagen</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Program version</source>
        <translation>Programmversion</translation>
    </message>
</context>
<context>
    <name>StepProgress</name>
    <message>
        <source>Scanning step</source>
        <translation>Scanschritt</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>Sound files (*.wav *.mp3)</source>
        <translation>Audiodateien (*.wav *.mp3)</translation>
    </message>
    <message>
        <source>Backup file (*.swbk)</source>
        <translation>Sicherungsdatei (*.swbk)</translation>
    </message>
</context>
<context>
    <name>SwitchPanel</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
</context>
<context>
    <name>TabletPointerWindow</name>
    <message>
        <source>Pointer overlay</source>
        <translation>Zeigerebene</translation>
    </message>
</context>
<context>
    <name>TargetActions</name>
    <message>
        <source>Use this</source>
        <translation>Dies verwenden</translation>
    </message>
    <message>
        <source>Clear picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>TargetEditor</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Send an ON signal</source>
        <translation>Signal EIN senden</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Send an OFF signal</source>
        <translation>Signal AUS senden</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Klingel</translation>
    </message>
    <message>
        <source>Send a BELL signal</source>
        <translation>Klingelsignal senden</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Anlernen</translation>
    </message>
    <message>
        <source>Send a LEARN signal</source>
        <translation>Anlernsignal senden</translation>
    </message>
    <message>
        <source>Name of the device</source>
        <translation>Name des Geräts</translation>
    </message>
    <message>
        <source>Remove device?</source>
        <translation>Gerät entfernen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Gerät entfernen</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Sendungen</translation>
    </message>
    <message>
        <source>How many times the command is send</source>
        <translation>Wie oft der Befehl gesendet wird</translation>
    </message>
    <message>
        <source>Cycle period</source>
        <translation>Sendeabstand</translation>
    </message>
    <message>
        <source>Time between to commands if more than one cycle</source>
        <translation>Zeit zwischen zwei Befehlen bei mehreren Sendungen</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktionen</translation>
    </message>
</context>
<context>
    <name>TellstickAuthenticationDialog</name>
    <message>
        <source>Authenticate Tellstick %1</source>
        <translation>Tellstick %1 autorisieren</translation>
    </message>
    <message>
        <source>Authentication needed at:</source>
        <translation>Autorisierung erforderlich unter:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select One year, Auto renew acces and press Authorize.&lt;br&gt;When done, press Ok button below</source>
        <translation>Wählen Sie „One year“ und „Auto renew access“ und klicken Sie auf „Authorize“.&lt;br&gt;Klicken Sie danach unten auf OK</translation>
    </message>
</context>
<context>
    <name>TextActuatorPanel</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Sprechen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Type a new text</source>
        <translation>Neuen Text eingeben</translation>
    </message>
    <message>
        <source>End with enter</source>
        <translation>Mit Eingabetaste abschließen</translation>
    </message>
    <message>
        <source>Add text to scanning list</source>
        <translation>Text zur Scanliste hinzufügen</translation>
    </message>
</context>
<context>
    <name>TextStepDialog</name>
    <message>
        <source>Text strings</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>ThemeBox</name>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>How long scanning stays on each item</source>
        <translation>Wie lange das Scanning auf jedem Feld bleibt</translation>
    </message>
    <message>
        <source>Extra time added to first item in scanning</source>
        <translation>Zusätzliche Zeit für das erste Feld beim Scanning</translation>
    </message>
    <message>
        <source>Number of times scanning repeats before closing</source>
        <translation>Anzahl der Durchläufe, bevor das Scanning endet</translation>
    </message>
    <message>
        <source>Font size of scanning</source>
        <translation>Schriftgröße beim Scanning</translation>
    </message>
    <message>
        <source>Restore stepping settings to default</source>
        <translation>Scanning-Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>How long button must be held for press to register</source>
        <translation>Wie lange der Taster gehalten werden muss, damit der Druck zählt</translation>
    </message>
    <message>
        <source>How long button must be held for repeat press to happen</source>
        <translation>Wie lange der Taster gehalten werden muss, bis der Druck wiederholt wird</translation>
    </message>
    <message>
        <source>Minimum time betwen two key presses. Does not affect stepping.</source>
        <translation>Mindestzeit zwischen zwei Tastendrücken. Gilt nicht für das Scanning.</translation>
    </message>
    <message>
        <source>Select item in fullscreen on mouse press instead of mouse release</source>
        <translation>Feld im Vollbild schon beim Drücken der Maustaste wählen statt beim Loslassen</translation>
    </message>
    <message>
        <source>Use only uppercase letters in fullscreen mode</source>
        <translation>Im Vollbildmodus nur Großbuchstaben verwenden</translation>
    </message>
    <message>
        <source>Use phrase mode as starting state for fullscreen</source>
        <translation>Vollbild im Satzmodus öffnen</translation>
    </message>
    <message>
        <source>How long button has to be held to perform a long press</source>
        <translation>Wie lange der Taster für einen langen Druck gehalten werden muss</translation>
    </message>
    <message>
        <source>Used key layout in fullscreen keyboard</source>
        <translation>Belegung der Vollbild-Tastatur</translation>
    </message>
    <message>
        <source>Used keyboard locale in fullscreen keyboard</source>
        <translation>Sprache der Vollbild-Tastatur</translation>
    </message>
    <message>
        <source>Remove input text when it is spoken in fullscreen</source>
        <translation>Eingegebenen Text im Vollbild löschen, sobald er gesprochen wurde</translation>
    </message>
    <message>
        <source>Time when button presses reselect last key selected</source>
        <translation>Zeit, in der ein Druck die zuletzt gewählte Taste erneut wählt</translation>
    </message>
    <message>
        <source>Show alarm button in fullscreen mode</source>
        <translation>Alarmfeld im Vollbildmodus anzeigen</translation>
    </message>
    <message>
        <source>Require the input field to contain only the exit code to exit fullscreen or acces its options</source>
        <translation>Das Vollbild lässt sich nur beenden und einstellen, wenn im Textfeld allein der Code steht</translation>
    </message>
    <message>
        <source>Used exit code</source>
        <translation>Code zum Beenden</translation>
    </message>
    <message>
        <source>Show button to sutdown the machine in fullscreen</source>
        <translation>Im Vollbild ein Feld zum Herunterfahren des Computers anzeigen</translation>
    </message>
    <message>
        <source>Use sound file in alarm</source>
        <translation>Für den Alarm eine Audiodatei verwenden</translation>
    </message>
    <message>
        <source>Reset used alarm sound to default</source>
        <translation>Alarmton auf den Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Press to select a sound file used as alarm sound</source>
        <translation>Klicken, um eine Audiodatei als Alarmton zu wählen</translation>
    </message>
    <message>
        <source>Play alarm sound and message on loop</source>
        <translation>Alarmton und Nachricht ständig wiederholen</translation>
    </message>
    <message>
        <source>Play alarm sound and message set amount of times</source>
        <translation>Alarmton und Nachricht so oft wie eingestellt abspielen</translation>
    </message>
    <message>
        <source>Number of times alarm sound and message is played</source>
        <translation>Wie oft Alarmton und Nachricht abgespielt werden</translation>
    </message>
    <message>
        <source>Use message in alarm</source>
        <translation>Beim Alarm eine Nachricht sprechen</translation>
    </message>
    <message>
        <source>Message spoken on alarm</source>
        <translation>Nachricht, die beim Alarm gesprochen wird</translation>
    </message>
    <message>
        <source>Should item be in scanning</source>
        <translation>Eintrag ins Scanning aufnehmen</translation>
    </message>
    <message>
        <source>Move this item towards begining of scanning</source>
        <translation>Eintrag im Scanning nach vorn verschieben</translation>
    </message>
    <message>
        <source>Move this item towards end of scanning</source>
        <translation>Eintrag im Scanning nach hinten verschieben</translation>
    </message>
    <message>
        <source>Press to select image for this item</source>
        <translation>Klicken, um ein Bild für diesen Eintrag zu wählen</translation>
    </message>
    <message>
        <source>Settings for scaning item</source>
        <translation>Einstellungen des Eintrags</translation>
    </message>
    <message>
        <source>Use shift-key modifier</source>
        <translation>Mit Umschalttaste</translation>
    </message>
    <message>
        <source>Use control-key modifier</source>
        <translation>Mit Strg-Taste</translation>
    </message>
    <message>
        <source>Use alt-key modifier</source>
        <translation>Mit Alt-Taste</translation>
    </message>
    <message>
        <source>Use winows-key modifier</source>
        <translation>Mit Windows-Taste</translation>
    </message>
</context>
<context>
    <name>Training</name>
    <message>
        <source>Give new model name and press start</source>
        <translation>Neues Modell benennen und auf Start klicken</translation>
    </message>
    <message>
        <source>Model name may only contain numbers, letters and _</source>
        <translation>Der Modellname darf nur Ziffern, Buchstaben und _ enthalten</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Training läuft…</translation>
    </message>
    <message>
        <source>Failed to start recording</source>
        <translation>Die Aufnahme konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Name for new model. Accepts numbers, letters and _</source>
        <translation>Name des neuen Modells. Erlaubt sind Ziffern, Buchstaben und _</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Abort noise model training</source>
        <translation>Training des Geräuschmodells abbrechen</translation>
    </message>
    <message>
        <source>Training session %1/%2. Wait 30sec before continuing</source>
        <translation>Trainingsrunde %1/%2. Warten Sie 30 s, bevor Sie fortfahren</translation>
    </message>
    <message>
        <source>Not enought noise</source>
        <translation>Zu wenig Geräusch</translation>
    </message>
    <message>
        <source>Not enought silence</source>
        <translation>Zu wenig Stille</translation>
    </message>
    <message>
        <source>The model could not be saved</source>
        <translation>Das Modell konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TransparencyError</name>
    <message>
        <source>An Aero theme must be used for this feature to work in Windows 7</source>
        <translation>Unter Windows 7 benötigt diese Funktion ein Aero-Design</translation>
    </message>
    <message>
        <source>
This message will close in 10 seconds</source>
        <translation>
Diese Meldung schließt sich in 10 Sekunden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>TransparencyWarning</name>
    <message>
        <source>Why is this unavailable?</source>
        <translation>Warum ist das nicht verfügbar?</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>Hello</source>
        <translation>Hallo</translation>
    </message>
</context>
<context>
    <name>VoiceRows</name>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
</context>
<context>
    <name>WakeupWindow</name>
    <message>
        <source>Wakeup icon</source>
        <translation>Wecksymbol</translation>
    </message>
</context>
<context>
    <name>ZWaveBoxRows</name>
    <message>
        <source>Connection test</source>
        <translation>Verbindungstest</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Gerät entfernen</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Einbinden</translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation>Ausschließen</translation>
    </message>
    <message>
        <source>Wakeup</source>
        <translation>Aufwecken</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>wird gestartet</translation>
    </message>
    <message>
        <source>successful</source>
        <translation>erfolgreich</translation>
    </message>
    <message>
        <source>failed, timeout</source>
        <translation>fehlgeschlagen, Zeit abgelaufen</translation>
    </message>
    <message>
        <source>failed, group was full</source>
        <translation>fehlgeschlagen, Gruppe ist voll</translation>
    </message>
    <message>
        <source>failed, nothing detected</source>
        <translation>fehlgeschlagen, nichts erkannt</translation>
    </message>
    <message>
        <source>failed, no connection</source>
        <translation>fehlgeschlagen, keine Verbindung</translation>
    </message>
    <message>
        <source>failed, unknown command</source>
        <translation>fehlgeschlagen, unbekannter Befehl</translation>
    </message>
    <message>
        <source>failed, I/O error</source>
        <translation>fehlgeschlagen, E/A-Fehler</translation>
    </message>
    <message>
        <source>failed, not valid target group</source>
        <translation>fehlgeschlagen, ungültige Zielgruppe</translation>
    </message>
    <message>
        <source>Unknown command ID, </source>
        <translation>Unbekannte Befehlskennung, </translation>
    </message>
    <message>
        <source>Used port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Seeking transmiters. %1 tests remaining</source>
        <translation>Sender werden gesucht. Verbleibende Tests: %1</translation>
    </message>
    <message>
        <source>Include ZCB</source>
        <translation>ZCB einbinden</translation>
    </message>
    <message>
        <source>Exclude ZCB</source>
        <translation>ZCB ausschließen</translation>
    </message>
    <message>
        <source>Target group</source>
        <translation>Zielgruppe</translation>
    </message>
    <message>
        <source>Clear group</source>
        <translation>Gruppe leeren</translation>
    </message>
    <message>
        <source>Time remaining %1</source>
        <translation>Verbleibende Zeit %1</translation>
    </message>
</context>
<context>
    <name>ZWaveRows</name>
    <message>
        <source>Send mode: </source>
        <translation>Sendeart: </translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Assoziation</translation>
    </message>
    <message>
        <source>Use direct associations</source>
        <translation>Direkte Assoziationen verwenden</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Set scene</source>
        <translation>Szene aufrufen</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Used group</source>
        <translation>Verwendete Gruppe</translation>
    </message>
</context>
<context>
    <name>defaults</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
</TS>
