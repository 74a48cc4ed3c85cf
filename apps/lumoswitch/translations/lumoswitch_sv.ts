<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Selected action</source>
        <translation>Vald åtgärd</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Välj bild</translation>
    </message>
    <message>
        <source>Reset image</source>
        <translation>Återställ bild</translation>
    </message>
    <message>
        <source>Scroll amount</source>
        <translation>Rullningslängd</translation>
    </message>
</context>
<context>
    <name>ActionLists</name>
    <message>
        <source>Used actions</source>
        <translation>Använda åtgärder</translation>
    </message>
    <message>
        <source>Move action to the other list</source>
        <translation>Flytta åtgärden till den andra listan</translation>
    </message>
    <message>
        <source>Unused actions</source>
        <translation>Oanvända åtgärder</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Lägg till åtgärd</translation>
    </message>
    <message>
        <source>Remove action</source>
        <translation>Ta bort åtgärd</translation>
    </message>
</context>
<context>
    <name>Activators</name>
    <message>
        <source>Mouse</source>
        <translation>Mus</translation>
    </message>
    <message>
        <source>Activating mouse buttons</source>
        <translation>Aktiverande musknappar</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Activating keyboard keys</source>
        <translation>Aktiverande tangenter</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Activating noises</source>
        <translation>Aktiverande ljud</translation>
    </message>
</context>
<context>
    <name>AdvancedOptions</name>
    <message>
        <source>Wait time</source>
        <translation>Väntetid</translation>
    </message>
    <message>
        <source>Sleep select time</source>
        <translation>Valtid för viloläge</translation>
    </message>
    <message>
        <source>Default click time</source>
        <translation>Tid för standardklick</translation>
    </message>
    <message>
        <source>Repeat time</source>
        <translation>Upprepningstid</translation>
    </message>
    <message>
        <source>Deadzone size</source>
        <translation>Dödzonens storlek</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Färg </translation>
    </message>
    <message>
        <source>Lock Color </source>
        <translation>Låsfärg </translation>
    </message>
    <message>
        <source>Indicator transparency</source>
        <translation>Indikatorns genomskinlighet</translation>
    </message>
    <message>
        <source>Indicator border width</source>
        <translation>Indikatorns kantbredd</translation>
    </message>
    <message>
        <source>Border Color </source>
        <translation>Kantfärg </translation>
    </message>
    <message>
        <source>Click position color </source>
        <translation>Klickpunktens färg </translation>
    </message>
    <message>
        <source>Wakeup icon edge</source>
        <translation>Väckningsikonens kant</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Överkant</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Nederkant</translation>
    </message>
    <message>
        <source>Wakeup position</source>
        <translation>Väckningsikonens läge</translation>
    </message>
    <message>
        <source>Wakeup hide amount</source>
        <translation>Dold del av ikonen</translation>
    </message>
    <message>
        <source>Disable window preview in taskbar</source>
        <translation>Stäng av förhandsvisning i aktivitetsfältet</translation>
    </message>
    <message>
        <source>Device has to be restarted for this setting to take effect</source>
        <translation>Enheten måste startas om för att inställningen ska börja gälla</translation>
    </message>
    <message>
        <source>Use default left click in:</source>
        <translation>Vänsterklick som standard i:</translation>
    </message>
    <message>
        <source>Hide popup when using default left click in:</source>
        <translation>Dölj menyn när vänsterklick är standard i:</translation>
    </message>
    <message>
        <source>Standard mode</source>
        <translation>Standardläge</translation>
    </message>
    <message>
        <source>Fullscreen write mode</source>
        <translation>Skrivläge i helskärm</translation>
    </message>
    <message>
        <source>Popup display settings</source>
        <translation>Menyns utseende</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Ikonstorlek</translation>
    </message>
    <message>
        <source>Displayed actions</source>
        <translation>Visade åtgärder</translation>
    </message>
    <message>
        <source>Initially displayed</source>
        <translation>Visas först</translation>
    </message>
</context>
<context>
    <name>Alarm</name>
    <message>
        <source>no message set</source>
        <translation>inget meddelande angivet</translation>
    </message>
</context>
<context>
    <name>AlarmActuatorPanel</name>
    <message>
        <source>Alarm</source>
        <translation>Larm</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Stop alarm</source>
        <translation>Stoppa larmet</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Fördröjning</translation>
    </message>
    <message>
        <source>Time within which a second press stops the alarm</source>
        <translation>Tid inom vilken ett andra tryck stoppar larmet</translation>
    </message>
</context>
<context>
    <name>AlarmSettings</name>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>Volume of alarm sound</source>
        <translation>Larmljudets volym</translation>
    </message>
    <message>
        <source>Use sound file</source>
        <translation>Använd ljudfil</translation>
    </message>
    <message>
        <source>Used sound</source>
        <translation>Valt ljud</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Ihållande</translation>
    </message>
    <message>
        <source>Limited times</source>
        <translation>Begränsat antal</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Upprepningar</translation>
    </message>
    <message>
        <source>Use message</source>
        <translation>Använd meddelande</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
</context>
<context>
    <name>AlarmWindow</name>
    <message>
        <source>Alarm window</source>
        <translation>Larmfönster</translation>
    </message>
    <message>
        <source>Stop alarm</source>
        <translation>Stoppa larmet</translation>
    </message>
    <message>
        <source>Press again to stop</source>
        <translation>Tryck igen för att stoppa</translation>
    </message>
</context>
<context>
    <name>AllInOneActuatorPanel</name>
    <message>
        <source>All in one</source>
        <translation>Allt i ett</translation>
    </message>
    <message>
        <source>All-in-one</source>
        <translation>Allt i ett</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tangentbord</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mus</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Kortkommando</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Larm</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Styrning</translation>
    </message>
    <message>
        <source>Clear picture</source>
        <translation>Ta bort bild</translation>
    </message>
    <message>
        <source>Clear name</source>
        <translation>Ta bort namn</translation>
    </message>
</context>
<context>
    <name>AnnouncingInputListener</name>
    <message>
        <source>Started listening input</source>
        <translation>Avlyssningen av inmatning har startat</translation>
    </message>
    <message>
        <source>Stopped listening input</source>
        <translation>Avlyssningen av inmatning har stoppats</translation>
    </message>
</context>
<context>
    <name>AppearanceSettings</name>
    <message>
        <source>Appearance settings</source>
        <translation>Utseende</translation>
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
        <translation>2 rader</translation>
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
        <translation>Färg</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfärg</translation>
    </message>
    <message>
        <source>Reset colors</source>
        <translation>Återställ färger</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Could not create mutex.</source>
        <translation>Det gick inte att skapa mutex-låset.</translation>
    </message>
    <message>
        <source>Application is already running.</source>
        <translation>Programmet körs redan.</translation>
    </message>
    <message>
        <source>Startup minimized</source>
        <translation>Starta minimerat</translation>
    </message>
    <message>
        <source>Press button &lt;identifier&gt;</source>
        <translation>Tryck på kontakt &lt;identifier&gt;</translation>
    </message>
    <message>
        <source>Perform &lt;function&gt; of button</source>
        <translation>Utför kontaktens funktion &lt;function&gt;</translation>
    </message>
    <message>
        <source>Use &lt;target&gt; of button funktion</source>
        <translation>Använd målet &lt;target&gt; i kontaktens funktion</translation>
    </message>
</context>
<context>
    <name>AutoClicker</name>
    <message>
        <source>Release</source>
        <translation>Släpp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Använd autoklick</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>Hide advanced options</source>
        <translation>Dölj avancerade alternativ</translation>
    </message>
    <message>
        <source>Show advanced options</source>
        <translation>Visa avancerade alternativ</translation>
    </message>
</context>
<context>
    <name>BJCommandRows</name>
    <message>
        <source>Command</source>
        <translation>Kommando</translation>
    </message>
    <message>
        <source>Command to be send to PerseoCmd.exe. This can be found from BJ Control software</source>
        <translation>Kommando som skickas till PerseoCmd.exe. Det finns i programmet BJ Control</translation>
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
        <translation>Använd allmän inställning</translation>
    </message>
</context>
<context>
    <name>Button</name>
    <message>
        <source>Button</source>
        <translation>Kontakt</translation>
    </message>
</context>
<context>
    <name>ButtonTitle</name>
    <message>
        <source>Remove button?</source>
        <translation>Ta bort kontakten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Press to rename this button</source>
        <translation>Klicka för att byta namn på kontakten</translation>
    </message>
    <message>
        <source>General settings for this button</source>
        <translation>Allmänna inställningar för kontakten</translation>
    </message>
    <message>
        <source>Remove this button</source>
        <translation>Ta bort kontakten</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>New empty button</source>
        <translation>Ny tom kontakt</translation>
    </message>
    <message>
        <source>Add button with no activating device</source>
        <translation>Lägg till en kontakt utan aktiverande enhet</translation>
    </message>
    <message>
        <source>Capturing input:</source>
        <translation>Inmatning avlyssnas:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Listen mouse buttons</source>
        <translation>Lyssna på musknappar</translation>
    </message>
    <message>
        <source>Mouse buttons activate the switches</source>
        <translation>Musknapparna aktiverar kontakterna</translation>
    </message>
    <message>
        <source>Listen keyboard keys</source>
        <translation>Lyssna på tangentbordet</translation>
    </message>
    <message>
        <source>Keyboard keys activate the switches</source>
        <translation>Tangenterna aktiverar kontakterna</translation>
    </message>
    <message>
        <source>Delays for new buttons</source>
        <translation>Fördröjningar för nya kontakter</translation>
    </message>
    <message>
        <source>Press delay</source>
        <translation>Tryckfördröjning</translation>
    </message>
    <message>
        <source>Repeat delay</source>
        <translation>Upprepa efter</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Skanning</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Fördröjning</translation>
    </message>
    <message>
        <source>First step delay</source>
        <translation>Extra tid första steget</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Upprepningar</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Ikonstorlek</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Iconsize in scanning</source>
        <translation>Ikonernas storlek vid skanning</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Teckenstorlek</translation>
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
        <translation>Godkänn nya kontakter</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Select a model and press start.</source>
        <translation>Välj en modell och starta inspelningen.</translation>
    </message>
    <message>
        <source>Give a noise that should pass</source>
        <translation>Gör ett ljud som ska godkännas</translation>
    </message>
    <message>
        <source>Give a noise that should not pass</source>
        <translation>Gör ett ljud som inte ska godkännas</translation>
    </message>
    <message>
        <source>Test %1/%2</source>
        <translation>Test %1/%2</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Starta inspelning</translation>
    </message>
    <message>
        <source>Start automatic noise model calibration</source>
        <translation>Starta automatisk kalibrering av ljudmodellen</translation>
    </message>
    <message>
        <source>Start recording a sample</source>
        <translation>Börja spela in ett prov</translation>
    </message>
    <message>
        <source>Abort test</source>
        <translation>Avbryt testet</translation>
    </message>
    <message>
        <source>Abort automatic noise model calibration</source>
        <translation>Avbryt den automatiska kalibreringen av ljudmodellen</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stoppa inspelning</translation>
    </message>
    <message>
        <source>Stop recording a sample</source>
        <translation>Sluta spela in provet</translation>
    </message>
    <message>
        <source>Rerecord</source>
        <translation>Spela in igen</translation>
    </message>
    <message>
        <source>Rerecord last sample</source>
        <translation>Spela in det senaste provet igen</translation>
    </message>
    <message>
        <source>Try to improve</source>
        <translation>Försök förbättra</translation>
    </message>
    <message>
        <source>Try to improve model with further samples</source>
        <translation>Försök förbättra modellen med fler prov</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Slutför</translation>
    </message>
    <message>
        <source>Use current settings</source>
        <translation>Använd nuvarande inställningar</translation>
    </message>
    <message>
        <source>No voice detected. Redoing the test.</source>
        <translation>Inget ljud hördes. Testet görs om.</translation>
    </message>
    <message>
        <source>Error performing calibration.</source>
        <translation>Ett fel uppstod vid kalibreringen.</translation>
    </message>
    <message>
        <source>%1 of %2 tests passed. There were %3 false negatives and %4 false positives.</source>
        <translation>Godkända test: %1 av %2. Felaktigt avvisade: %3, felaktigt godkända: %4.</translation>
    </message>
</context>
<context>
    <name>CellFunctions</name>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
</context>
<context>
    <name>ClickMode</name>
    <message>
        <source>Left click</source>
        <translation>Vänsterklick</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Dubbelklick</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Högerklick</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Mittenklick</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Håll nere</translation>
    </message>
    <message>
        <source>Wheel up</source>
        <translation>Hjul uppåt</translation>
    </message>
    <message>
        <source>Wheel down</source>
        <translation>Hjul nedåt</translation>
    </message>
    <message>
        <source>Clickable objects</source>
        <translation>Klickbara objekt</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Tryck</translation>
    </message>
    <message>
        <source>Wheel amnt</source>
        <translation>Hjulsteg</translation>
    </message>
    <message>
        <source>Notches that the wheel turns at a time</source>
        <translation>Antal steg som hjulet rullar åt gången</translation>
    </message>
</context>
<context>
    <name>ClickTypeModel</name>
    <message>
        <source>New action</source>
        <translation>Ny åtgärd</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitten</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Dubbel</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Dra</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Rulla upp</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Rulla ned</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Viloläge</translation>
    </message>
    <message>
        <source>Switch program</source>
        <translation>Byt program</translation>
    </message>
    <message>
        <source>Toggle default click</source>
        <translation>Standardklick på/av</translation>
    </message>
    <message>
        <source>Open full screen</source>
        <translation>Öppna helskärm</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Kortkommando</translation>
    </message>
    <message>
        <source>Center cursor</source>
        <translation>Centrera pekaren</translation>
    </message>
</context>
<context>
    <name>ColorChooser</name>
    <message>
        <source>Choose a color</source>
        <translation>Välj en färg</translation>
    </message>
</context>
<context>
    <name>ColorsPage</name>
    <message>
        <source>Scanning</source>
        <translation>Skanning</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Used color theme</source>
        <translation>Färgtema som används</translation>
    </message>
    <message>
        <source>Window color</source>
        <translation>Fönsterfärg</translation>
    </message>
    <message>
        <source>Background color of the window</source>
        <translation>Fönstrets bakgrundsfärg</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Fyllningsfärg</translation>
    </message>
    <message>
        <source>Fill color of items</source>
        <translation>Objektens fyllningsfärg</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfärg</translation>
    </message>
    <message>
        <source>Color of text in windows</source>
        <translation>Textens färg i fönstren</translation>
    </message>
    <message>
        <source>Target border color</source>
        <translation>Markeringens kantfärg</translation>
    </message>
    <message>
        <source>Border color of currently selected scanning target</source>
        <translation>Kantfärg på det objekt som är markerat i skanningen</translation>
    </message>
    <message>
        <source>Target fill color </source>
        <translation>Markeringens fyllning </translation>
    </message>
    <message>
        <source>Fill color of currently selected scanning target</source>
        <translation>Fyllningsfärg på det objekt som är markerat i skanningen</translation>
    </message>
    <message>
        <source>Target locked fill color </source>
        <translation>Låst markerings fyllning </translation>
    </message>
    <message>
        <source>Color of currently targeted but not selected scanning item</source>
        <translation>Färg på objekt som är markerade men ännu inte valda</translation>
    </message>
    <message>
        <source>Category fill color </source>
        <translation>Kategoriernas fyllning </translation>
    </message>
    <message>
        <source>Fill of category item</source>
        <translation>Fyllningsfärg på kategorier</translation>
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
        <translation>Töm texten efter uppläsning</translation>
    </message>
    <message>
        <source>Show alarm button</source>
        <translation>Visa larmknapp</translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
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
        <translation>Godkänn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ContentSettings</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Cursor, Select back</source>
        <translation>Markör, markera bakåt</translation>
    </message>
    <message>
        <source>Cursor, Select forward</source>
        <translation>Markör, markera framåt</translation>
    </message>
    <message>
        <source>Cursor, Select line</source>
        <translation>Markör, markera raden</translation>
    </message>
    <message>
        <source>Cursor, Clear selection</source>
        <translation>Markör, avmarkera</translation>
    </message>
    <message>
        <source>Window, Cut</source>
        <translation>Fönster, klipp ut</translation>
    </message>
    <message>
        <source>Window, Copy</source>
        <translation>Fönster, kopiera</translation>
    </message>
    <message>
        <source>Window, Paste</source>
        <translation>Fönster, klistra in</translation>
    </message>
    <message>
        <source>Window, Undo</source>
        <translation>Fönster, ångra</translation>
    </message>
    <message>
        <source>Window, Redo</source>
        <translation>Fönster, gör om</translation>
    </message>
    <message>
        <source>Window, Maximize</source>
        <translation>Fönster, maximera</translation>
    </message>
    <message>
        <source>Window, Minimize</source>
        <translation>Fönster, minimera</translation>
    </message>
    <message>
        <source>Window, Restore</source>
        <translation>Fönster, återställ</translation>
    </message>
    <message>
        <source>Window, Close</source>
        <translation>Fönster, stäng</translation>
    </message>
    <message>
        <source>Window, Show desktop</source>
        <translation>Fönster, visa skrivbordet</translation>
    </message>
    <message>
        <source>Content settings</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Tal</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <source>Alt key</source>
        <translation>Alternativ tangent</translation>
    </message>
    <message>
        <source>Alt Unicode</source>
        <translation>Alternativ Unicode</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Skriv</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Läs upp</translation>
    </message>
    <message>
        <source>Keep open in communicator</source>
        <translation>Håll öppen i kommunikatorn</translation>
    </message>
</context>
<context>
    <name>CooldownSlider</name>
    <message>
        <source>Press cooldown</source>
        <translation>Spärrtid efter tryck</translation>
    </message>
</context>
<context>
    <name>DeviceActuatorPanel</name>
    <message>
        <source>Devices</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Environmental control</source>
        <translation>Omgivningsstyrning</translation>
    </message>
</context>
<context>
    <name>DeviceCyclingWindow</name>
    <message>
        <source>Device cycles</source>
        <translation>Enhetens upprepningar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>DeviceImageChooser</name>
    <message>
        <source>Device image</source>
        <translation>Enhetens bild</translation>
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
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Autentisera</translation>
    </message>
</context>
<context>
    <name>DeviceRows</name>
    <message>
        <source>Closing..</source>
        <translation>Stänger…</translation>
    </message>
    <message>
        <source>USB device name</source>
        <translation>USB-enhetens namn</translation>
    </message>
    <message>
        <source>Device GUID</source>
        <translation>Enhetens GUID</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>Serienr</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Kommunikationsfel</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Stängd</translation>
    </message>
</context>
<context>
    <name>DeviceSection</name>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Find devices</source>
        <translation>Sök enheter</translation>
    </message>
    <message>
        <source>Seek available devices such as Easywave receiver or Tellstick</source>
        <translation>Sök tillgängliga enheter, till exempel en Easywave-mottagare eller Tellstick</translation>
    </message>
    <message>
        <source>Closing..</source>
        <translation>Stänger…</translation>
    </message>
    <message>
        <source>device mac</source>
        <translation>MAC-adress</translation>
    </message>
    <message>
        <source>device address</source>
        <translation>enhetens adress</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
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
        <translation>Klar med valet</translation>
    </message>
    <message>
        <source>Select devices</source>
        <translation>Välj enheter</translation>
    </message>
    <message>
        <source>Send signal</source>
        <translation>Skicka signal</translation>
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
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
</context>
<context>
    <name>DwellTimes</name>
    <message>
        <source>Slowest</source>
        <translation>Långsammast</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Långsam</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snabb</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Snabbast</translation>
    </message>
</context>
<context>
    <name>EldatDevice</name>
    <message>
        <source>Device not found</source>
        <translation>Enheten hittades inte</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Valfri</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Inga enheter</translation>
    </message>
    <message>
        <source>Requested device not found.</source>
        <translation>Den begärda enheten hittades inte.</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Oväntat fel</translation>
    </message>
    <message>
        <source>Device open</source>
        <translation>Enheten är ansluten</translation>
    </message>
</context>
<context>
    <name>EnvironmentPage</name>
    <message>
        <source>Housemate Z-Wave controller</source>
        <translation>HouseMate Z-Wave-styrenhet</translation>
    </message>
    <message>
        <source>BJ Control</source>
        <translation>BJ Control</translation>
    </message>
    <message>
        <source>PerseoCmd.exe location:</source>
        <translation>Plats för PerseoCmd.exe:</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Inte angiven</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ange</translation>
    </message>
    <message>
        <source>Set location of PerseoCmd.exe</source>
        <translation>Ange var PerseoCmd.exe finns</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Execute this device</source>
        <translation>Styr den här enheten</translation>
    </message>
    <message>
        <source>No command available</source>
        <translation>Inget kommando finns</translation>
    </message>
</context>
<context>
    <name>ExitCodeRows</name>
    <message>
        <source>Needs exit code</source>
        <translation>Kräv kod för att avsluta</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Show shut down</source>
        <translation>Visa avstängning</translation>
    </message>
</context>
<context>
    <name>FavoriteActuatorPanel</name>
    <message>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Genväg</translation>
    </message>
    <message>
        <source>Add some favorites</source>
        <translation>Lägg till några favoriter</translation>
    </message>
    <message>
        <source>Open favorites folder</source>
        <translation>Öppna favoritmappen</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Choose a file</source>
        <translation>Välj en fil</translation>
    </message>
</context>
<context>
    <name>FullScreenGrid</name>
    <message>
        <source>Communicator scanning</source>
        <translation>Skanning i kommunikatorn</translation>
    </message>
</context>
<context>
    <name>FullScreenMode</name>
    <message>
        <source>Full screen</source>
        <translation>Helskärm</translation>
    </message>
</context>
<context>
    <name>FullscreenPage</name>
    <message>
        <source>Vocabulary</source>
        <translation>Ordförråd</translation>
    </message>
    <message>
        <source>Vocabulary focusing</source>
        <translation>Gallring av ord</translation>
    </message>
    <message>
        <source>How fast unused words are removed from the vocabulary</source>
        <translation>Hur snabbt oanvända ord tas bort ur ordförrådet</translation>
    </message>
    <message>
        <source>no focusing</source>
        <translation>ingen gallring</translation>
    </message>
    <message>
        <source>very slow</source>
        <translation>mycket långsam</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>långsam</translation>
    </message>
    <message>
        <source>average</source>
        <translation>medel</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>snabb</translation>
    </message>
    <message>
        <source>very fast</source>
        <translation>mycket snabb</translation>
    </message>
    <message>
        <source>Focusing threshold</source>
        <translation>Tröskel för gallring</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>rader</translation>
    </message>
    <message>
        <source>Number of lines that need to be spoken before unused words can be removed from vocabulary</source>
        <translation>Antal rader som måste läsas upp innan oanvända ord kan tas bort ur ordförrådet</translation>
    </message>
    <message>
        <source>Edit phrases</source>
        <translation>Redigera fraser</translation>
    </message>
    <message>
        <source>Edit available phrases</source>
        <translation>Redigera de färdiga fraserna</translation>
    </message>
    <message>
        <source>Reset vocabulary: </source>
        <translation>Återställ ordförrådet: </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>reset vocabulary</source>
        <translation>Återställ ordförrådet</translation>
    </message>
    <message>
        <source>Reset fullscreen vocabulary</source>
        <translation>Återställ helskärmslägets ordförråd</translation>
    </message>
    <message>
        <source>Fullscreen settings</source>
        <translation>Inställningar för helskärm</translation>
    </message>
    <message>
        <source>Remove text on speak</source>
        <translation>Töm texten efter uppläsning</translation>
    </message>
    <message>
        <source>Press selects</source>
        <translation>Välj vid nedtryckning</translation>
    </message>
    <message>
        <source>Fullscreen alarm</source>
        <translation>Larm i helskärm</translation>
    </message>
    <message>
        <source>Show alarm button</source>
        <translation>Visa larmknapp</translation>
    </message>
</context>
<context>
    <name>GameControllers</name>
    <message>
        <source>DirectInput error</source>
        <translation>DirectInput-fel</translation>
    </message>
    <message>
        <source>An error ocurred.</source>
        <translation>Ett fel uppstod.</translation>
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
        <translation>Gateway som signalen skickas genom</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Delays</source>
        <translation>Fördröjningar</translation>
    </message>
    <message>
        <source>Press delay</source>
        <translation>Tryckfördröjning</translation>
    </message>
    <message>
        <source>No repeats</source>
        <translation>Ingen upprepning</translation>
    </message>
    <message>
        <source>Repeat delay</source>
        <translation>Upprepa efter</translation>
    </message>
    <message>
        <source>Press sound</source>
        <translation>Tryckljud</translation>
    </message>
    <message>
        <source>Sound when button is pressed</source>
        <translation>Ljud när kontakten trycks ned</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Inget ljud</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Skrivmaskin</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Ihåligt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassat</translation>
    </message>
    <message>
        <source>Used sound</source>
        <translation>Valt ljud</translation>
    </message>
    <message>
        <source>set</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Set custom press sound for button</source>
        <translation>Välj ett eget tryckljud för kontakten</translation>
    </message>
    <message>
        <source>Press button</source>
        <translation>Tryck på kontakten</translation>
    </message>
    <message>
        <source>Use function</source>
        <translation>Använd funktionen</translation>
    </message>
    <message>
        <source>Activators</source>
        <translation>Aktivering</translation>
    </message>
</context>
<context>
    <name>GridSettings</name>
    <message>
        <source>Grid</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumner</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Mellanrum</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Long press selects key</source>
        <translation>Långt tryck väljer tangenten</translation>
    </message>
    <message>
        <source>Long press changes scanning direction</source>
        <translation>Långt tryck byter skanningsriktning</translation>
    </message>
</context>
<context>
    <name>GridStepping</name>
    <message>
        <source>Column</source>
        <translation>Kolumn</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rad</translation>
    </message>
</context>
<context>
    <name>HotKeyActuatorPanel</name>
    <message>
        <source>Hotkey</source>
        <translation>Kortkommando</translation>
    </message>
    <message>
        <source>Name of the hotkey</source>
        <translation>Kortkommandots namn</translation>
    </message>
    <message>
        <source>Add hotkey to scanning list</source>
        <translation>Lägg till kortkommandot i skanningslistan</translation>
    </message>
</context>
<context>
    <name>HotkeyActionRows</name>
    <message>
        <source>Predefined</source>
        <translation>Fördefinierat</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Specialtangenter</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Skift</translation>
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
        <translation>Upprepningar</translation>
    </message>
</context>
<context>
    <name>HotkeyEditor</name>
    <message>
        <source>Preset hotkeys</source>
        <translation>Färdiga kortkommandon</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Keypress to send.</source>
        <translation>Tangenttryckning som skickas.</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Skift</translation>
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
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nytt</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Visa skrivbordet</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close tab</source>
        <translation>Stäng flik</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Ny flik</translation>
    </message>
    <message>
        <source>Undo close tab</source>
        <translation>Öppna stängd flik</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Stäng fönstret</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Höj volymen</translation>
    </message>
    <message>
        <source>VolumeUp</source>
        <translation>Höj volymen</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Sänk volymen</translation>
    </message>
    <message>
        <source>VolumeDown</source>
        <translation>Sänk volymen</translation>
    </message>
    <message>
        <source>Volume mute</source>
        <translation>Ljud av</translation>
    </message>
    <message>
        <source>VolumeMute</source>
        <translation>Ljud av</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Spela/pausa</translation>
    </message>
    <message>
        <source>MediaTogglePlayPause</source>
        <translation>Spela/pausa</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Open browser</source>
        <translation>Öppna webbläsaren</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Startsida</translation>
    </message>
    <message>
        <source>Open mail</source>
        <translation>Öppna e-post</translation>
    </message>
    <message>
        <source>LaunchMail</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Window to left</source>
        <translation>Fönster åt vänster</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Window to right</source>
        <translation>Fönster åt höger</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Window to up</source>
        <translation>Fönster uppåt</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>Window to down</source>
        <translation>Fönster nedåt</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>Förstoringsglas</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Close magnifier</source>
        <translation>Stäng förstoringsglaset</translation>
    </message>
</context>
<context>
    <name>ImageStepDialog</name>
    <message>
        <source>Favorites</source>
        <translation>Favoriter</translation>
    </message>
</context>
<context>
    <name>InfraredRows</name>
    <message>
        <source>Command</source>
        <translation>Kommando</translation>
    </message>
    <message>
        <source>learnCommand</source>
        <translation>Lär in kommando</translation>
    </message>
    <message>
        <source>Learn an IR command</source>
        <translation>Lär in ett IR-kommando</translation>
    </message>
    <message>
        <source>Has command</source>
        <translation>Kommando inlärt</translation>
    </message>
</context>
<context>
    <name>InputRows</name>
    <message>
        <source>press selects</source>
        <translation>Välj vid nedtryckning</translation>
    </message>
    <message>
        <source>Uppercase mode</source>
        <translation>Endast versaler</translation>
    </message>
    <message>
        <source>Launch in phrase mode</source>
        <translation>Starta i frasläge</translation>
    </message>
</context>
<context>
    <name>KeyActivators</name>
    <message>
        <source>Keypress to send.</source>
        <translation>Tangenttryckning som skickas.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove this key</source>
        <translation>Ta bort tangenten</translation>
    </message>
</context>
<context>
    <name>KeyActuatorPanel</name>
    <message>
        <source>Key</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tangentbord</translation>
    </message>
</context>
<context>
    <name>KeyField</name>
    <message>
        <source>Press a key</source>
        <translation>Tryck på en tangent</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Retur</translation>
    </message>
    <message>
        <source>Exclamation point</source>
        <translation>Utropstecken</translation>
    </message>
    <message>
        <source>Double quote</source>
        <translation>Citattecken</translation>
    </message>
    <message>
        <source>Number sign</source>
        <translation>Nummertecken</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Vänsterparentes</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Högerparentes</translation>
    </message>
    <message>
        <source>Left bracket</source>
        <translation>Vänster hakparentes</translation>
    </message>
    <message>
        <source>Right bracket</source>
        <translation>Höger hakparentes</translation>
    </message>
    <message>
        <source>Ascii circum</source>
        <translation>Cirkumflex</translation>
    </message>
    <message>
        <source>Left quote</source>
        <translation>Grav accent</translation>
    </message>
    <message>
        <source>Left brace</source>
        <translation>Vänster klammer</translation>
    </message>
    <message>
        <source>Right brace</source>
        <translation>Höger klammer</translation>
    </message>
    <message>
        <source>Ascii tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <source>No break space</source>
        <translation>Hårt mellanslag</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabb</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backsteg</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print Screen</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>PageUp</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>PageDown</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Skift</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ctrl</translation>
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
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>NumLock</source>
        <translation>Num Lock</translation>
    </message>
    <message>
        <source>ScrollLock</source>
        <translation>Scroll Lock</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mellanslag</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Ampersand</source>
        <translation>Et-tecken</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apostrof</translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation>Asterisk</translation>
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
        <translation>Snedstreck</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Kolon</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Mindre än</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Lika med</translation>
    </message>
    <message>
        <source>Greater</source>
        <translation>Större än</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frågetecken</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Snabel-a</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Omvänt snedstreck</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Understreck</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Lodstreck</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriter</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Startsida</translation>
    </message>
    <message>
        <source>VolumeDown</source>
        <translation>Sänk volymen</translation>
    </message>
    <message>
        <source>VolumeMute</source>
        <translation>Ljud av</translation>
    </message>
    <message>
        <source>VolumeUp</source>
        <translation>Höj volymen</translation>
    </message>
    <message>
        <source>MediaPlay</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>MediaStop</source>
        <translation>Stoppa uppspelning</translation>
    </message>
    <message>
        <source>MediaPrevious</source>
        <translation>Föregående spår</translation>
    </message>
    <message>
        <source>MediaNext</source>
        <translation>Nästa spår</translation>
    </message>
    <message>
        <source>LaunchMail</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Backtab</source>
        <translation>Skift+Tabb</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>SysRq</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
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
        <translation>Hjälp</translation>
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
        <translation>Omvänt utropstecken</translation>
    </message>
    <message>
        <source>cent</source>
        <translation>Cent</translation>
    </message>
    <message>
        <source>sterling</source>
        <translation>Pund</translation>
    </message>
    <message>
        <source>currency</source>
        <translation>Valutatecken</translation>
    </message>
    <message>
        <source>yen</source>
        <translation>Yen</translation>
    </message>
    <message>
        <source>brokenbar</source>
        <translation>Brutet lodstreck</translation>
    </message>
    <message>
        <source>section</source>
        <translation>Paragraftecken</translation>
    </message>
    <message>
        <source>diaeresis</source>
        <translation>Trema</translation>
    </message>
    <message>
        <source>copyright</source>
        <translation>Copyrighttecken</translation>
    </message>
    <message>
        <source>ordfeminine</source>
        <translation>Feminin ordinalindikator</translation>
    </message>
    <message>
        <source>guillemotleft</source>
        <translation>Vänster vinkelcitattecken</translation>
    </message>
    <message>
        <source>notsign</source>
        <translation>Negationstecken</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>Mjukt bindestreck</translation>
    </message>
    <message>
        <source>registered</source>
        <translation>Registrerat varumärke</translation>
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
        <translation>Upphöjd 2</translation>
    </message>
    <message>
        <source>threesuperior</source>
        <translation>Upphöjd 3</translation>
    </message>
    <message>
        <source>acute</source>
        <translation>Akut accent</translation>
    </message>
    <message>
        <source>mu</source>
        <translation>Mikro</translation>
    </message>
    <message>
        <source>paragraph</source>
        <translation>Stycketecken</translation>
    </message>
    <message>
        <source>periodcentered</source>
        <translation>Mittpunkt</translation>
    </message>
    <message>
        <source>cedilla</source>
        <translation>Cedilj</translation>
    </message>
    <message>
        <source>onesuperior</source>
        <translation>Upphöjd 1</translation>
    </message>
    <message>
        <source>masculine</source>
        <translation>Maskulin ordinalindikator</translation>
    </message>
    <message>
        <source>guillemotright</source>
        <translation>Höger vinkelcitattecken</translation>
    </message>
    <message>
        <source>onequarter</source>
        <translation>En fjärdedel</translation>
    </message>
    <message>
        <source>onehalf</source>
        <translation>En halv</translation>
    </message>
    <message>
        <source>threequarters</source>
        <translation>Tre fjärdedelar</translation>
    </message>
    <message>
        <source>questiondown</source>
        <translation>Omvänt frågetecken</translation>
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
        <translation>Multiplikationstecken</translation>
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
        <translation>Divisionstecken</translation>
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
        <translation>Kodinmatning</translation>
    </message>
    <message>
        <source>SingleCandidate</source>
        <translation>En kandidat</translation>
    </message>
    <message>
        <source>MultipleCandidate</source>
        <translation>Flera kandidater</translation>
    </message>
    <message>
        <source>PreviousCandidate</source>
        <translation>Föregående kandidat</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>Lägesväxling</translation>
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
        <translation>Kana Lock</translation>
    </message>
    <message>
        <source>toggle</source>
        <translation>Eisu-växling</translation>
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
        <translation>Specialtecken</translation>
    </message>
    <message>
        <source>Grave</source>
        <translation>Grav accent</translation>
    </message>
    <message>
        <source>Acute</source>
        <translation>Akut accent</translation>
    </message>
    <message>
        <source>Circumflex</source>
        <translation>Cirkumflex</translation>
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
        <translation>Brevis</translation>
    </message>
    <message>
        <source>Abovedot</source>
        <translation>Punkt ovanför</translation>
    </message>
    <message>
        <source>Diaeresis</source>
        <translation>Trema</translation>
    </message>
    <message>
        <source>Abovering</source>
        <translation>Ring ovanför</translation>
    </message>
    <message>
        <source>Doubleacute</source>
        <translation>Dubbel akut accent</translation>
    </message>
    <message>
        <source>Caron</source>
        <translation>Hake</translation>
    </message>
    <message>
        <source>Cedilla</source>
        <translation>Cedilj</translation>
    </message>
    <message>
        <source>Ogonek</source>
        <translation>Ogonek</translation>
    </message>
    <message>
        <source>Iota</source>
        <translation>Iota</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Belowdot</source>
        <translation>Punkt under</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Krok ovanför</translation>
    </message>
    <message>
        <source>Horn</source>
        <translation>Horn</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Överstrykning</translation>
    </message>
    <message>
        <source>Abovecomma</source>
        <translation>Komma ovanför</translation>
    </message>
    <message>
        <source>Abovereversedcomma</source>
        <translation>Omvänt komma ovanför</translation>
    </message>
    <message>
        <source>Doublegrave</source>
        <translation>Dubbel grav accent</translation>
    </message>
    <message>
        <source>Belowring</source>
        <translation>Ring under</translation>
    </message>
    <message>
        <source>Belowmacron</source>
        <translation>Makron under</translation>
    </message>
    <message>
        <source>Belowcircumflex</source>
        <translation>Cirkumflex under</translation>
    </message>
    <message>
        <source>Belowtilde</source>
        <translation>Tilde under</translation>
    </message>
    <message>
        <source>Belowbreve</source>
        <translation>Brevis under</translation>
    </message>
    <message>
        <source>Belowdiaeresis</source>
        <translation>Trema under</translation>
    </message>
    <message>
        <source>Invertedbreve</source>
        <translation>Omvänd brevis</translation>
    </message>
    <message>
        <source>Belowcomma</source>
        <translation>Komma under</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valutatecken</translation>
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
        <translation>Grekiska</translation>
    </message>
    <message>
        <source>Lowline</source>
        <translation>Understreck</translation>
    </message>
    <message>
        <source>Aboveverticalline</source>
        <translation>Lodstreck ovanför</translation>
    </message>
    <message>
        <source>Belowverticalline</source>
        <translation>Lodstreck under</translation>
    </message>
    <message>
        <source>Longsolidusoverlay</source>
        <translation>Långt överlagrat snedstreck</translation>
    </message>
    <message>
        <source>BassBoost</source>
        <translation>Basförstärkning</translation>
    </message>
    <message>
        <source>BassUp</source>
        <translation>Höj basen</translation>
    </message>
    <message>
        <source>BassDown</source>
        <translation>Sänk basen</translation>
    </message>
    <message>
        <source>TrebleUp</source>
        <translation>Höj diskanten</translation>
    </message>
    <message>
        <source>TrebleDown</source>
        <translation>Sänk diskanten</translation>
    </message>
    <message>
        <source>MediaRecord</source>
        <translation>Spela in</translation>
    </message>
    <message>
        <source>MediaPause</source>
        <translation>Pausa uppspelning</translation>
    </message>
    <message>
        <source>MediaTogglePlayPause</source>
        <translation>Spela upp/pausa</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>OpenUrl</source>
        <translation>Öppna adress</translation>
    </message>
    <message>
        <source>LaunchMedia</source>
        <translation>Mediaspelare</translation>
    </message>
    <message>
        <source>Launch0</source>
        <translation>Starta 0</translation>
    </message>
    <message>
        <source>Launch1</source>
        <translation>Starta 1</translation>
    </message>
    <message>
        <source>Launch2</source>
        <translation>Starta 2</translation>
    </message>
    <message>
        <source>Launch3</source>
        <translation>Starta 3</translation>
    </message>
    <message>
        <source>Launch4</source>
        <translation>Starta 4</translation>
    </message>
    <message>
        <source>Launch5</source>
        <translation>Starta 5</translation>
    </message>
    <message>
        <source>Launch6</source>
        <translation>Starta 6</translation>
    </message>
    <message>
        <source>Launch7</source>
        <translation>Starta 7</translation>
    </message>
    <message>
        <source>Launch8</source>
        <translation>Starta 8</translation>
    </message>
    <message>
        <source>Launch9</source>
        <translation>Starta 9</translation>
    </message>
    <message>
        <source>LaunchA</source>
        <translation>Starta A</translation>
    </message>
    <message>
        <source>LaunchB</source>
        <translation>Starta B</translation>
    </message>
    <message>
        <source>LaunchC</source>
        <translation>Starta C</translation>
    </message>
    <message>
        <source>LaunchD</source>
        <translation>Starta D</translation>
    </message>
    <message>
        <source>LaunchE</source>
        <translation>Starta E</translation>
    </message>
    <message>
        <source>LaunchF</source>
        <translation>Starta F</translation>
    </message>
    <message>
        <source>MonBrightnessUp</source>
        <translation>Höj skärmens ljusstyrka</translation>
    </message>
    <message>
        <source>MonBrightnessDown</source>
        <translation>Sänk skärmens ljusstyrka</translation>
    </message>
    <message>
        <source>KeyboardLightOnOff</source>
        <translation>Tangentbordsbelysning på/av</translation>
    </message>
    <message>
        <source>KeyboardBrightnessUp</source>
        <translation>Höj tangentbordsbelysningen</translation>
    </message>
    <message>
        <source>KeyboardBrightnessDown</source>
        <translation>Sänk tangentbordsbelysningen</translation>
    </message>
    <message>
        <source>PowerOff</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>WakeUp</source>
        <translation>Väck</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Mata ut</translation>
    </message>
    <message>
        <source>ScreenSaver</source>
        <translation>Skärmsläckare</translation>
    </message>
    <message>
        <source>WWW</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>LightBulb</source>
        <translation>Lampa</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Butik</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>AddFavorite</source>
        <translation>Lägg till favorit</translation>
    </message>
    <message>
        <source>HotLinks</source>
        <translation>Snabblänkar</translation>
    </message>
    <message>
        <source>BrightnessAdjust</source>
        <translation>Justera ljusstyrka</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>Ekonomi</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Gemenskap</translation>
    </message>
    <message>
        <source>AudioRewind</source>
        <translation>Spola bakåt</translation>
    </message>
    <message>
        <source>BackForward</source>
        <translation>Tillbaka/framåt</translation>
    </message>
    <message>
        <source>ApplicationLeft</source>
        <translation>Program vänster</translation>
    </message>
    <message>
        <source>ApplicationRight</source>
        <translation>Program höger</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Bok</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkylator</translation>
    </message>
    <message>
        <source>ToDoList</source>
        <translation>Att göra-lista</translation>
    </message>
    <message>
        <source>ClearGrab</source>
        <translation>Släpp greppet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Skärm</translation>
    </message>
    <message>
        <source>DOS</source>
        <translation>DOS</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Utforskaren</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Gå</translation>
    </message>
    <message>
        <source>iTouch</source>
        <translation>iTouch</translation>
    </message>
    <message>
        <source>LogOff</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>Marknad</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Möte</translation>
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
        <translation>Mina webbplatser</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Nyheter</translation>
    </message>
    <message>
        <source>OfficeHome</source>
        <translation>Office-startsida</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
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
        <translation>Svara</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Läs in igen</translation>
    </message>
    <message>
        <source>RotateWindows</source>
        <translation>Rotera fönster</translation>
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
        <translation>Spara</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Stavning</translation>
    </message>
    <message>
        <source>SplitScreen</source>
        <translation>Delad skärm</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>TaskPane</source>
        <translation>Åtgärdsfönster</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Resor</translation>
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
        <translation>Överför</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>ZoomOut</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Borta</translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation>Snabbmeddelanden</translation>
    </message>
    <message>
        <source>WebCam</source>
        <translation>Webbkamera</translation>
    </message>
    <message>
        <source>MailForward</source>
        <translation>Vidarebefordra</translation>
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
        <translation>Batteri</translation>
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
        <translation>Spola framåt</translation>
    </message>
    <message>
        <source>AudioRepeat</source>
        <translation>Upprepa</translation>
    </message>
    <message>
        <source>AudioRandomPlay</source>
        <translation>Blanda</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Undertexter</translation>
    </message>
    <message>
        <source>AudioCycleTrack</source>
        <translation>Byt ljudspår</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Viloläge</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>TopMenu</source>
        <translation>Huvudmeny</translation>
    </message>
    <message>
        <source>PowerDown</source>
        <translation>Ström av</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Vänteläge</translation>
    </message>
    <message>
        <source>ContrastAdjust</source>
        <translation>Justera kontrast</translation>
    </message>
    <message>
        <source>LaunchG</source>
        <translation>Starta G</translation>
    </message>
    <message>
        <source>LaunchH</source>
        <translation>Starta H</translation>
    </message>
    <message>
        <source>TouchpadToggle</source>
        <translation>Styrplatta på/av</translation>
    </message>
    <message>
        <source>TouchpadOn</source>
        <translation>Styrplatta på</translation>
    </message>
    <message>
        <source>TouchpadOff</source>
        <translation>Styrplatta av</translation>
    </message>
    <message>
        <source>MicMute</source>
        <translation>Mikrofon av</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>ChannelUp</source>
        <translation>Nästa kanal</translation>
    </message>
    <message>
        <source>ChannelDown</source>
        <translation>Föregående kanal</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Programguide</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>MicVolumeUp</source>
        <translation>Höj mikrofonvolymen</translation>
    </message>
    <message>
        <source>MicVolumeDown</source>
        <translation>Sänk mikrofonvolymen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Hitta</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>MediaLast</source>
        <translation>Senaste media</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Skrivare</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Kör</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Strömsparläge</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zooma</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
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
        <translation>Ring</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Lägg på</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Vänd</translation>
    </message>
    <message>
        <source>ToggleCallHangup</source>
        <translation>Ring/lägg på</translation>
    </message>
    <message>
        <source>VoiceDial</source>
        <translation>Röstuppringning</translation>
    </message>
    <message>
        <source>LastNumberRedial</source>
        <translation>Återuppringning</translation>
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
        <translation>Välj ett tecken för %1</translation>
    </message>
    <message>
        <source>Unicode characters</source>
        <translation>Unicode-tecken</translation>
    </message>
</context>
<context>
    <name>KeyWindow</name>
    <message>
        <source>Shift</source>
        <translation>Skift</translation>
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
        <translation>Tangenttryckning</translation>
    </message>
</context>
<context>
    <name>KeyboardScanningMode</name>
    <message>
        <source>Scanning</source>
        <translation>Skanning</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Långt tryck</translation>
    </message>
</context>
<context>
    <name>KeyboardSteppingWindow</name>
    <message>
        <source>Keyboard scanning</source>
        <translation>Tangentbordsskanning</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Use English translation</source>
        <translation>Använd programmet på engelska</translation>
    </message>
    <message>
        <source>Use French translation</source>
        <translation>Använd programmet på franska</translation>
    </message>
    <message>
        <source>Use German translation</source>
        <translation>Använd programmet på tyska</translation>
    </message>
    <message>
        <source>Use Finnish translation</source>
        <translation>Använd programmet på finska</translation>
    </message>
    <message>
        <source>Use Swedish translation</source>
        <translation>Använd programmet på svenska</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Omstart krävs</translation>
    </message>
    <message>
        <source>Language change requires the application to be restarted. Shut down now?</source>
        <translation>Programmet måste startas om för att byta språk. Vill du avsluta nu?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>LanguageRows</name>
    <message>
        <source>Used layout</source>
        <translation>Layout</translation>
    </message>
</context>
<context>
    <name>LanguageSelectRow</name>
    <message>
        <source>Used language</source>
        <translation>Språk</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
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
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Choose, copy or edit keyboard layouts</source>
        <translation>Välj, kopiera eller redigera tangentbordslayouter</translation>
    </message>
</context>
<context>
    <name>LayoutEditor</name>
    <message>
        <source>Layout editting</source>
        <translation>Redigera layout</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Ta bort?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove item?</source>
        <translation>Ta bort objektet?</translation>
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
        <translation>Lägg till objekt</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridGroupItem</name>
    <message>
        <source>Upper text</source>
        <translation>Övre text</translation>
    </message>
    <message>
        <source>Lower text</source>
        <translation>Nedre text</translation>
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
        <translation>Flytta %1 bakåt</translation>
    </message>
    <message>
        <source>Move %1 forward</source>
        <translation>Flytta %1 framåt</translation>
    </message>
    <message>
        <source>Add an item before %1</source>
        <translation>Lägg till ett objekt före %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Ta bort %1</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridPage</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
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
        <translation>Ta bort %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Kopiera %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Redigera %1</translation>
    </message>
</context>
<context>
    <name>LayoutEditorUnicodeTable</name>
    <message>
        <source>Unicode block</source>
        <translation>Unicode-block</translation>
    </message>
</context>
<context>
    <name>LayoutsConfiguration</name>
    <message>
        <source>Copy</source>
        <translation>kopia</translation>
    </message>
</context>
<context>
    <name>ListedTarget</name>
    <message>
        <source>Send signal</source>
        <translation>Skicka signal</translation>
    </message>
</context>
<context>
    <name>LiveDeviceRows</name>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Device set up in TelldusLive</source>
        <translation>Enhet som lagts till i TelldusLive</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>The settings could not be saved. Check that there is room on the disk.</source>
        <translation>Inställningarna kunde inte sparas. Kontrollera att det finns plats på disken.</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Stäng utan att spara</translation>
    </message>
</context>
<context>
    <name>ManualTest</name>
    <message>
        <source>Bounds</source>
        <translation>Gränser</translation>
    </message>
    <message>
        <source>Upper and lower bounds for accepted varianse. Tighter bounds mean more selective noie detection.</source>
        <translation>Övre och nedre gräns för godkänd varians. Snävare gränser ger en mer selektiv igenkänning.</translation>
    </message>
    <message>
        <source>Lower bound</source>
        <translation>Nedre gräns</translation>
    </message>
    <message>
        <source>Upper bound</source>
        <translation>Övre gräns</translation>
    </message>
    <message>
        <source>Dist. cutoff</source>
        <translation>Fördelningsgräns</translation>
    </message>
    <message>
        <source>Percentage of data that is allowed to be on single center in model. Lower is usually beter.</source>
        <translation>Andel av data som får ligga på ett enda centrum i modellen. Lägre är oftast bättre.</translation>
    </message>
    <message>
        <source>variance: </source>
        <translation>Varians: </translation>
    </message>
    <message>
        <source>Top center: </source>
        <translation>Största centrum: </translation>
    </message>
    <message>
        <source>Passes test: </source>
        <translation>Klarar testet: </translation>
    </message>
    <message>
        <source>Passes variance: </source>
        <translation>Variansen godkänd: </translation>
    </message>
    <message>
        <source>Has data: </source>
        <translation>Data finns: </translation>
    </message>
    <message>
        <source>Passes top center: </source>
        <translation>Största centrum godkänt: </translation>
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
        <translation>Styrkommandon</translation>
    </message>
    <message>
        <source>Commands for switch itself</source>
        <translation>Kommandon för själva programmet</translation>
    </message>
    <message>
        <source>Pause noise switch</source>
        <translation>Pausa ljudkontakten</translation>
    </message>
    <message>
        <source>Resume using noise switch</source>
        <translation>Återuppta ljudkontakten</translation>
    </message>
    <message>
        <source>Resume input listening</source>
        <translation>Återuppta avlyssningen</translation>
    </message>
    <message>
        <source>Pause input listening</source>
        <translation>Pausa avlyssningen</translation>
    </message>
    <message>
        <source>Mute program audio</source>
        <translation>Stäng av programmets ljud</translation>
    </message>
    <message>
        <source>Unmute program audio</source>
        <translation>Slå på programmets ljud</translation>
    </message>
    <message>
        <source>Put auto clicker to sleep</source>
        <translation>Låt autoklick vila</translation>
    </message>
    <message>
        <source>Wake auto clicker</source>
        <translation>Väck autoklick</translation>
    </message>
    <message>
        <source>Center mouse</source>
        <translation>Centrera pekaren</translation>
    </message>
    <message>
        <source>Use this</source>
        <translation>Använd denna</translation>
    </message>
</context>
<context>
    <name>MouseActivators</name>
    <message>
        <source>Listen left mouse button</source>
        <translation>Lyssna på vänster musknapp</translation>
    </message>
    <message>
        <source>Listen middle mouse button</source>
        <translation>Lyssna på mittersta musknappen</translation>
    </message>
    <message>
        <source>Listen right mouse button</source>
        <translation>Lyssna på höger musknapp</translation>
    </message>
</context>
<context>
    <name>MouseActuatorPanel</name>
    <message>
        <source>Mouse</source>
        <translation>Mus</translation>
    </message>
</context>
<context>
    <name>MouseGrids</name>
    <message>
        <source>Button click</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Uppåt</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Hjul</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Åt vänster</translation>
    </message>
    <message>
        <source>Additional functions</source>
        <translation>Fler funktioner</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Åt höger</translation>
    </message>
    <message>
        <source>Clickable objects</source>
        <translation>Klickbara objekt</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nedåt</translation>
    </message>
    <message>
        <source>Window under cursor</source>
        <translation>Fönstret under pekaren</translation>
    </message>
    <message>
        <source>Single left click</source>
        <translation>Vänsterklick</translation>
    </message>
    <message>
        <source>Double left click</source>
        <translation>Dubbelklick</translation>
    </message>
    <message>
        <source>Single right click</source>
        <translation>Högerklick</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Mittenklick</translation>
    </message>
    <message>
        <source>Press and hold</source>
        <translation>Tryck och håll</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Toggle desktop</source>
        <translation>Visa skrivbordet</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>Lägg överst</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Release button</source>
        <translation>Släpp knappen</translation>
    </message>
</context>
<context>
    <name>MouseScanningMode</name>
    <message>
        <source>Scanning</source>
        <translation>Skanning</translation>
    </message>
    <message>
        <source>Fast speed</source>
        <translation>Hög hastighet</translation>
    </message>
    <message>
        <source>p/s</source>
        <translation>px/s</translation>
    </message>
    <message>
        <source>Full speed of the pointer</source>
        <translation>Pekarens högsta hastighet</translation>
    </message>
    <message>
        <source>Slow speed</source>
        <translation>Låg hastighet</translation>
    </message>
    <message>
        <source>Speed of the pointer at the start of a move, and after a press at full speed</source>
        <translation>Pekarens hastighet i början av en rörelse och efter ett tryck i full fart</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>How quickly the pointer reaches its full speed</source>
        <translation>Hur snabbt pekaren når sin högsta hastighet</translation>
    </message>
    <message>
        <source>Wheel delay</source>
        <translation>Hjulfördröjning</translation>
    </message>
    <message>
        <source>Time between two notches of the wheel</source>
        <translation>Tid mellan två steg på hjulet</translation>
    </message>
</context>
<context>
    <name>MouseSteppingWindow</name>
    <message>
        <source>Mouse scanning</source>
        <translation>Musskanning</translation>
    </message>
</context>
<context>
    <name>MoveMode</name>
    <message>
        <source>Move</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vågrätt</translation>
    </message>
    <message>
        <source>Pixels to the right with each press</source>
        <translation>Pixlar åt höger för varje tryck</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Lodrätt</translation>
    </message>
    <message>
        <source>Pixels upwards with each press</source>
        <translation>Pixlar uppåt för varje tryck</translation>
    </message>
</context>
<context>
    <name>NewTargetRow</name>
    <message>
        <source>New device</source>
        <translation>Ny enhet</translation>
    </message>
    <message>
        <source>Type a name for the device</source>
        <translation>Skriv ett namn på enheten</translation>
    </message>
    <message>
        <source>Name of the device</source>
        <translation>Enhetens namn</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Enhetstyp</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
</context>
<context>
    <name>NoiseActivators</name>
    <message>
        <source>No noise models. Train one in the noise recognition settings.</source>
        <translation>Inga ljudmodeller. Träna en i inställningarna för ljudigenkänning.</translation>
    </message>
</context>
<context>
    <name>NoisePage</name>
    <message>
        <source>Noise recognition</source>
        <translation>Ljudigenkänning</translation>
    </message>
    <message>
        <source>Unable to use noise recognition. Check that microphone exists.</source>
        <translation>Ljudigenkänningen kan inte användas. Kontrollera att en mikrofon är ansluten.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Känslighet</translation>
    </message>
    <message>
        <source>Noise sensitivity for starting detection</source>
        <translation>Hur lätt ett ljud startar igenkänningen</translation>
    </message>
    <message>
        <source>very high</source>
        <translation>mycket hög</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hög</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medel</translation>
    </message>
    <message>
        <source>low</source>
        <translation>låg</translation>
    </message>
    <message>
        <source>Noise timeout</source>
        <translation>Längsta ljud</translation>
    </message>
    <message>
        <source>Maximum length of one noise recording in recognition</source>
        <translation>Längsta inspelning av ett ljud vid igenkänning</translation>
    </message>
    <message>
        <source>Use failed recognition sound</source>
        <translation>Signal när igenkänningen misslyckas</translation>
    </message>
    <message>
        <source>Play failure sound when a noise isn&apos;t recognised</source>
        <translation>Spela en signal när ett ljud inte känns igen</translation>
    </message>
    <message>
        <source>Available models</source>
        <translation>Ljudmodeller</translation>
    </message>
    <message>
        <source>Remove model</source>
        <translation>Ta bort modell</translation>
    </message>
    <message>
        <source>Remove selected noise model</source>
        <translation>Ta bort den valda ljudmodellen</translation>
    </message>
    <message>
        <source>Mode: </source>
        <translation>Läge: </translation>
    </message>
    <message>
        <source>Don&apos;t use</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Don&apos;t use noise recognition</source>
        <translation>Använd inte ljudigenkänning</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Detect noise and activate buttons</source>
        <translation>Känn igen ljud och aktivera kontakter</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testa</translation>
    </message>
    <message>
        <source>Test noise models</source>
        <translation>Testa ljudmodeller</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Träna</translation>
    </message>
    <message>
        <source>Train new noise model</source>
        <translation>Träna en ny ljudmodell</translation>
    </message>
    <message>
        <source>Test mode: </source>
        <translation>Testläge: </translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Perform automated calibration of noise model</source>
        <translation>Kalibrera ljudmodellen automatiskt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuellt</translation>
    </message>
    <message>
        <source>Perform manual calibration of noise model</source>
        <translation>Kalibrera ljudmodellen manuellt</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Spelar in</translation>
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
        <translation>Inställningar för objektsökning</translation>
    </message>
    <message>
        <source>Object Delay</source>
        <translation>Tid per objekt</translation>
    </message>
    <message>
        <source>First step delay</source>
        <translation>Extra tid första steget</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Upprepningar</translation>
    </message>
    <message>
        <source>Instant mouse move</source>
        <translation>Flytta pekaren direkt</translation>
    </message>
    <message>
        <source>transit speed</source>
        <translation>Flytthastighet</translation>
    </message>
    <message>
        <source>p/s</source>
        <translation>px/s</translation>
    </message>
    <message>
        <source>Screen regions</source>
        <translation>Skärmområden</translation>
    </message>
    <message>
        <source>Pointer radius</source>
        <translation>Pekarens radie</translation>
    </message>
    <message>
        <source>p</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Pointer transparency</source>
        <translation>Pekarens genomskinlighet</translation>
    </message>
    <message>
        <source>Pointer color</source>
        <translation>Pekarens färg</translation>
    </message>
    <message>
        <source>Brdr. width</source>
        <translation>Kantbredd</translation>
    </message>
    <message>
        <source>brdr. color</source>
        <translation>Kantfärg</translation>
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
        <translation>Typ av mottagare</translation>
    </message>
    <message>
        <source>Code switch</source>
        <translation>Kodväljare</translation>
    </message>
    <message>
        <source>Selflearning switch</source>
        <translation>Självlärande brytare</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Ringklocka</translation>
    </message>
    <message>
        <source>House code</source>
        <translation>Huskod</translation>
    </message>
    <message>
        <source>Unit C.</source>
        <translation>Enhetskod</translation>
    </message>
    <message>
        <source>Unitcode of the signal</source>
        <translation>Signalens enhetskod</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Hus</translation>
    </message>
    <message>
        <source>Key code of the signal</source>
        <translation>Signalens knappkod</translation>
    </message>
</context>
<context>
    <name>PhraseDraft</name>
    <message>
        <source>no valid translation</source>
        <translation>översättning saknas</translation>
    </message>
    <message>
        <source>Enter text here</source>
        <translation>Skriv texten här</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Phrase editor</source>
        <translation>Frasredigerare</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytta ned</translation>
    </message>
    <message>
        <source>Clear image</source>
        <translation>Ta bort bild</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Fraser</translation>
    </message>
    <message>
        <source>add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>set categories</source>
        <translation>Välj kategorier</translation>
    </message>
    <message>
        <source>Remove from category</source>
        <translation>Ta bort ur kategorin</translation>
    </message>
    <message>
        <source>The phrases could not be saved.</source>
        <translation>Fraserna kunde inte sparas.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>PointerPage</name>
    <message>
        <source>Pointer image</source>
        <translation>Pekarbild</translation>
    </message>
    <message>
        <source>Use a pointer</source>
        <translation>Använd stor pekare</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Färg </translation>
    </message>
    <message>
        <source>Animate</source>
        <translation>Animera</translation>
    </message>
    <message>
        <source>Animation size</source>
        <translation>Animeringens storlek</translation>
    </message>
    <message>
        <source>Animation delay</source>
        <translation>Animeringens fördröjning</translation>
    </message>
    <message>
        <source>Pointer guidelines</source>
        <translation>Pekarens stödlinjer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Switch moving</source>
        <translation>Vid flytt med kontakt</translation>
    </message>
    <message>
        <source>moving</source>
        <translation>Vid all rörelse</translation>
    </message>
    <message>
        <source>always</source>
        <translation>Alltid</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Linjetjocklek</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Genomskinlighet</translation>
    </message>
</context>
<context>
    <name>PressFeedback</name>
    <message>
        <source>Typewriter</source>
        <translation>Skrivmaskin</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Ihåligt</translation>
    </message>
</context>
<context>
    <name>ProgramSettingsPage</name>
    <message>
        <source>User interface language</source>
        <translation>Programmets språk</translation>
    </message>
    <message>
        <source>Application launching</source>
        <translation>Programstart</translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation>Starta med Windows</translation>
    </message>
    <message>
        <source>Launch Sorvane Switch on windows startup</source>
        <translation>Starta Sorvane Switch när Windows startar</translation>
    </message>
    <message>
        <source>Launch minimized</source>
        <translation>Starta minimerat</translation>
    </message>
    <message>
        <source>Launch Sorvane Switch minimized</source>
        <translation>Starta Sorvane Switch minimerat</translation>
    </message>
    <message>
        <source>Launch full screen</source>
        <translation>Starta i helskärm</translation>
    </message>
    <message>
        <source>Launch Sorvane Switch in fullscreen mode</source>
        <translation>Starta Sorvane Switch i helskärmsläge</translation>
    </message>
    <message>
        <source>Save options</source>
        <translation>Sparade inställningar</translation>
    </message>
    <message>
        <source>Program version: %1</source>
        <translation>Programversion: %1</translation>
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
        <translation>Knapp</translation>
    </message>
    <message>
        <source>Key code of the signal</source>
        <translation>Signalens knappkod</translation>
    </message>
</context>
<context>
    <name>ReceiverPortRow</name>
    <message>
        <source>Used COM: </source>
        <translation>COM-port: </translation>
    </message>
    <message>
        <source>COM port of used Eldat Easywave USB stick</source>
        <translation>COM-port för den USB-sticka från Eldat Easywave som används</translation>
    </message>
</context>
<context>
    <name>RecordingButtons</name>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Starta inspelning</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stoppa inspelning</translation>
    </message>
</context>
<context>
    <name>RowScanner</name>
    <message>
        <source>row</source>
        <translation>rad</translation>
    </message>
</context>
<context>
    <name>SaveOptions</name>
    <message>
        <source>Made backup with name:&lt;br&gt;</source>
        <translation>Säkerhetskopian sparades som:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Failed to make backup</source>
        <translation>Säkerhetskopieringen misslyckades</translation>
    </message>
    <message>
        <source>Open save folder</source>
        <translation>Öppna datamappen</translation>
    </message>
    <message>
        <source>Open data save location</source>
        <translation>Öppna mappen där data sparas</translation>
    </message>
    <message>
        <source>Make backup</source>
        <translation>Säkerhetskopiera</translation>
    </message>
    <message>
        <source>Make backup of current settings</source>
        <translation>Säkerhetskopiera de nuvarande inställningarna</translation>
    </message>
    <message>
        <source>This will cause program to shut down</source>
        <translation>Programmet kommer att avslutas</translation>
    </message>
    <message>
        <source>Load backup</source>
        <translation>Läs in säkerhetskopia</translation>
    </message>
    <message>
        <source>Load settings from backup file</source>
        <translation>Läs in inställningar från en säkerhetskopia</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Osparade ändringar</translation>
    </message>
    <message>
        <source>There are unsaved changes in settings. Save them?
 You have %1 seconds to decide</source>
        <translation>Inställningarna har osparade ändringar. Vill du spara dem?
Du har %1 s på dig att välja</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Spara inte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>SavingScreen</name>
    <message>
        <source>Saving vocabulary</source>
        <translation>Sparar ordförrådet</translation>
    </message>
</context>
<context>
    <name>ScanningRows</name>
    <message>
        <source>Scanning</source>
        <translation>Skanning</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Fördröjning</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Startfördröjning</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Upprepningar</translation>
    </message>
    <message>
        <source>Repress time</source>
        <translation>Tid för nytt tryck</translation>
    </message>
    <message>
        <source>Long press time</source>
        <translation>Tid för långt tryck</translation>
    </message>
</context>
<context>
    <name>ScanningSettings</name>
    <message>
        <source>Font size</source>
        <translation>Teckenstorlek</translation>
    </message>
    <message>
        <source>points</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Fördröjning</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Startfördröjning</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Upprepningar</translation>
    </message>
</context>
<context>
    <name>SettingsPages</name>
    <message>
        <source>Program settings</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Tal</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pekare</translation>
    </message>
    <message>
        <source>Auto clicker</source>
        <translation>Autoklick</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Kontakter</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Färger</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Environment control</source>
        <translation>Omgivningsstyrning</translation>
    </message>
    <message>
        <source>Noise recognition</source>
        <translation>Ljudigenkänning</translation>
    </message>
</context>
<context>
    <name>SingleKeyMode</name>
    <message>
        <source>Key</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Keypress to send.</source>
        <translation>Tangenttryckning som skickas.</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Skift</translation>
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
        <translation>Visa tangenten i ett fönster</translation>
    </message>
    <message>
        <source>Key information popup grabs focus</source>
        <translation>Tangentfönstret tar fokus</translation>
    </message>
</context>
<context>
    <name>SpeechPage</name>
    <message>
        <source>Voice</source>
        <translation>Röst</translation>
    </message>
    <message>
        <source>Program voice</source>
        <translation>Programmets röst</translation>
    </message>
    <message>
        <source>Voice used by the Switch</source>
        <translation>Rösten som programmet talar med</translation>
    </message>
    <message>
        <source>Volume level for program voice</source>
        <translation>Volym för programmets röst</translation>
    </message>
    <message>
        <source>User voice</source>
        <translation>Användarens röst</translation>
    </message>
    <message>
        <source>Voice of the user</source>
        <translation>Rösten som användaren talar med</translation>
    </message>
    <message>
        <source>Volume level for user voice</source>
        <translation>Volym för användarens röst</translation>
    </message>
    <message>
        <source>Speak when scanning</source>
        <translation>Tal vid skanning</translation>
    </message>
    <message>
        <source>Speak on shortcut scanning</source>
        <translation>Läs upp genvägar</translation>
    </message>
    <message>
        <source>Speak shortcut name on scanning</source>
        <translation>Läs upp genvägens namn vid skanning</translation>
    </message>
    <message>
        <source>Speak on device scanning</source>
        <translation>Läs upp enheter</translation>
    </message>
    <message>
        <source>Speak device name on scanning</source>
        <translation>Läs upp enhetens namn vid skanning</translation>
    </message>
    <message>
        <source>Speak on all-in-one scanning</source>
        <translation>Läs upp funktioner i Allt i ett</translation>
    </message>
    <message>
        <source>Speak target function name in all-in-one scanning</source>
        <translation>Läs upp funktionens namn vid skanning i Allt i ett</translation>
    </message>
    <message>
        <source>Speak on meta scanning</source>
        <translation>Läs upp styrkommandon</translation>
    </message>
    <message>
        <source>Speak target function name in meta scanning</source>
        <translation>Läs upp styrkommandots namn vid skanning</translation>
    </message>
    <message>
        <source>Speak on hot key scanning</source>
        <translation>Läs upp kortkommandon</translation>
    </message>
    <message>
        <source>Speak hotkey name on scanning</source>
        <translation>Läs upp kortkommandots namn vid skanning</translation>
    </message>
    <message>
        <source>Speak on mouse scanning</source>
        <translation>Läs upp musfunktioner</translation>
    </message>
    <message>
        <source>Speak item name on mouse scanning</source>
        <translation>Läs upp objektets namn vid musskanning</translation>
    </message>
    <message>
        <source>Speak on keyboard scanning</source>
        <translation>Läs upp tangenter</translation>
    </message>
    <message>
        <source>Speak item name on keyboard scannig</source>
        <translation>Läs upp objektets namn vid tangentbordsskanning</translation>
    </message>
    <message>
        <source>Speak on text scanning</source>
        <translation>Läs upp texter</translation>
    </message>
    <message>
        <source>Speak item name on text scanning</source>
        <translation>Läs upp objektets namn vid textskanning</translation>
    </message>
    <message>
        <source>Speech in fullscreen mode</source>
        <translation>Tal i helskärmsläge</translation>
    </message>
    <message>
        <source>Speak button name on selection</source>
        <translation>Läs upp knappen vid val</translation>
    </message>
    <message>
        <source>Speak button name when it is selected</source>
        <translation>Läs upp knappens namn när den väljs</translation>
    </message>
    <message>
        <source>Speak on scanning</source>
        <translation>Läs upp vid skanning</translation>
    </message>
    <message>
        <source>Speak button name on scanning</source>
        <translation>Läs upp knappens namn vid skanning</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Program version</source>
        <translation>Programversion</translation>
    </message>
</context>
<context>
    <name>StepProgress</name>
    <message>
        <source>Scanning step</source>
        <translation>Skanningssteg</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>Sound files (*.wav *.mp3)</source>
        <translation>Ljudfiler (*.wav *.mp3)</translation>
    </message>
    <message>
        <source>Backup file (*.swbk)</source>
        <translation>Säkerhetskopia (*.swbk)</translation>
    </message>
</context>
<context>
    <name>SwitchPanel</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Kontakter</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Spara ändringar</translation>
    </message>
</context>
<context>
    <name>TabletPointerWindow</name>
    <message>
        <source>Pointer overlay</source>
        <translation>Pekarlager</translation>
    </message>
</context>
<context>
    <name>TargetActions</name>
    <message>
        <source>Use this</source>
        <translation>Använd denna</translation>
    </message>
    <message>
        <source>Clear picture</source>
        <translation>Ta bort bild</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>TargetEditor</name>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Send an ON signal</source>
        <translation>Skicka signalen PÅ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Send an OFF signal</source>
        <translation>Skicka signalen AV</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Ringklocka</translation>
    </message>
    <message>
        <source>Send a BELL signal</source>
        <translation>Skicka en ringsignal</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Lär in</translation>
    </message>
    <message>
        <source>Send a LEARN signal</source>
        <translation>Skicka en inlärningssignal</translation>
    </message>
    <message>
        <source>Name of the device</source>
        <translation>Enhetens namn</translation>
    </message>
    <message>
        <source>Remove device?</source>
        <translation>Ta bort enheten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Ta bort enhet</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Antal gånger</translation>
    </message>
    <message>
        <source>How many times the command is send</source>
        <translation>Hur många gånger kommandot skickas</translation>
    </message>
    <message>
        <source>Cycle period</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Time between to commands if more than one cycle</source>
        <translation>Tid mellan två kommandon när de skickas flera gånger</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktioner</translation>
    </message>
</context>
<context>
    <name>TellstickAuthenticationDialog</name>
    <message>
        <source>Authenticate Tellstick %1</source>
        <translation>Autentisera Tellstick %1</translation>
    </message>
    <message>
        <source>Authentication needed at:</source>
        <translation>Autentisering krävs på:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Select One year, Auto renew acces and press Authorize.&lt;br&gt;When done, press Ok button below</source>
        <translation>Välj ”One year” och ”Auto renew access” och tryck på ”Authorize”.&lt;br&gt;Tryck sedan på OK nedan</translation>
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
        <translation>Läs upp</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Skriv</translation>
    </message>
    <message>
        <source>Type a new text</source>
        <translation>Skriv en ny text</translation>
    </message>
    <message>
        <source>End with enter</source>
        <translation>Avsluta med Retur</translation>
    </message>
    <message>
        <source>Add text to scanning list</source>
        <translation>Lägg till texten i skanningslistan</translation>
    </message>
</context>
<context>
    <name>TextStepDialog</name>
    <message>
        <source>Text strings</source>
        <translation>Texter</translation>
    </message>
</context>
<context>
    <name>ThemeBox</name>
    <message>
        <source>Light</source>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mörkt</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsol</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassat</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>How long scanning stays on each item</source>
        <translation>Hur länge skanningen stannar på varje objekt</translation>
    </message>
    <message>
        <source>Extra time added to first item in scanning</source>
        <translation>Extra tid på skanningens första objekt</translation>
    </message>
    <message>
        <source>Number of times scanning repeats before closing</source>
        <translation>Antal varv som skanningen går innan den stängs</translation>
    </message>
    <message>
        <source>Font size of scanning</source>
        <translation>Teckenstorlek vid skanning</translation>
    </message>
    <message>
        <source>Restore stepping settings to default</source>
        <translation>Återställ skanningens standardinställningar</translation>
    </message>
    <message>
        <source>How long button must be held for press to register</source>
        <translation>Hur länge kontakten måste hållas nere för att trycket ska räknas</translation>
    </message>
    <message>
        <source>How long button must be held for repeat press to happen</source>
        <translation>Hur länge kontakten måste hållas nere för att trycket ska upprepas</translation>
    </message>
    <message>
        <source>Minimum time betwen two key presses. Does not affect stepping.</source>
        <translation>Kortaste tid mellan två tryck. Påverkar inte skanningen.</translation>
    </message>
    <message>
        <source>Select item in fullscreen on mouse press instead of mouse release</source>
        <translation>Välj objekt i helskärm när musknappen trycks ned i stället för när den släpps</translation>
    </message>
    <message>
        <source>Use only uppercase letters in fullscreen mode</source>
        <translation>Använd bara versaler i helskärmsläge</translation>
    </message>
    <message>
        <source>Use phrase mode as starting state for fullscreen</source>
        <translation>Öppna helskärmen i frasläge</translation>
    </message>
    <message>
        <source>How long button has to be held to perform a long press</source>
        <translation>Hur länge kontakten måste hållas nere för ett långt tryck</translation>
    </message>
    <message>
        <source>Used key layout in fullscreen keyboard</source>
        <translation>Tangentbordets layout i helskärm</translation>
    </message>
    <message>
        <source>Used keyboard locale in fullscreen keyboard</source>
        <translation>Tangentbordets språk i helskärm</translation>
    </message>
    <message>
        <source>Remove input text when it is spoken in fullscreen</source>
        <translation>Töm den skrivna texten när den har lästs upp i helskärm</translation>
    </message>
    <message>
        <source>Time when button presses reselect last key selected</source>
        <translation>Tid under vilken ett tryck väljer den senaste tangenten igen</translation>
    </message>
    <message>
        <source>Show alarm button in fullscreen mode</source>
        <translation>Visa larmknappen i helskärmsläge</translation>
    </message>
    <message>
        <source>Require the input field to contain only the exit code to exit fullscreen or acces its options</source>
        <translation>Helskärmen kan bara avslutas och dess alternativ bara öppnas när textfältet innehåller enbart koden</translation>
    </message>
    <message>
        <source>Used exit code</source>
        <translation>Kod för att avsluta</translation>
    </message>
    <message>
        <source>Show button to sutdown the machine in fullscreen</source>
        <translation>Visa en knapp som stänger av datorn i helskärm</translation>
    </message>
    <message>
        <source>Use sound file in alarm</source>
        <translation>Använd en ljudfil i larmet</translation>
    </message>
    <message>
        <source>Reset used alarm sound to default</source>
        <translation>Återställ larmljudet till standard</translation>
    </message>
    <message>
        <source>Press to select a sound file used as alarm sound</source>
        <translation>Klicka för att välja larmets ljudfil</translation>
    </message>
    <message>
        <source>Play alarm sound and message on loop</source>
        <translation>Spela larmljudet och meddelandet om och om igen</translation>
    </message>
    <message>
        <source>Play alarm sound and message set amount of times</source>
        <translation>Spela larmljudet och meddelandet ett visst antal gånger</translation>
    </message>
    <message>
        <source>Number of times alarm sound and message is played</source>
        <translation>Antal gånger som larmljudet och meddelandet spelas</translation>
    </message>
    <message>
        <source>Use message in alarm</source>
        <translation>Använd ett meddelande i larmet</translation>
    </message>
    <message>
        <source>Message spoken on alarm</source>
        <translation>Meddelande som läses upp vid larm</translation>
    </message>
    <message>
        <source>Should item be in scanning</source>
        <translation>Om objektet ska ingå i skanningen</translation>
    </message>
    <message>
        <source>Move this item towards begining of scanning</source>
        <translation>Flytta objektet mot början av skanningen</translation>
    </message>
    <message>
        <source>Move this item towards end of scanning</source>
        <translation>Flytta objektet mot slutet av skanningen</translation>
    </message>
    <message>
        <source>Press to select image for this item</source>
        <translation>Klicka för att välja en bild till objektet</translation>
    </message>
    <message>
        <source>Settings for scaning item</source>
        <translation>Inställningar för objektet</translation>
    </message>
    <message>
        <source>Use shift-key modifier</source>
        <translation>Använd Skift-tangenten</translation>
    </message>
    <message>
        <source>Use control-key modifier</source>
        <translation>Använd Ctrl-tangenten</translation>
    </message>
    <message>
        <source>Use alt-key modifier</source>
        <translation>Använd Alt-tangenten</translation>
    </message>
    <message>
        <source>Use winows-key modifier</source>
        <translation>Använd Windows-tangenten</translation>
    </message>
</context>
<context>
    <name>Training</name>
    <message>
        <source>Give new model name and press start</source>
        <translation>Ge den nya modellen ett namn och tryck på Starta</translation>
    </message>
    <message>
        <source>Model name may only contain numbers, letters and _</source>
        <translation>Modellens namn får bara innehålla siffror, bokstäver och _</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Träning pågår…</translation>
    </message>
    <message>
        <source>Failed to start recording</source>
        <translation>Inspelningen kunde inte startas</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Namn: </translation>
    </message>
    <message>
        <source>Name for new model. Accepts numbers, letters and _</source>
        <translation>Den nya modellens namn. Siffror, bokstäver och _ är tillåtna</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Abort noise model training</source>
        <translation>Avbryt träningen av ljudmodellen</translation>
    </message>
    <message>
        <source>Training session %1/%2. Wait 30sec before continuing</source>
        <translation>Träningsomgång %1/%2. Vänta 30 s innan du fortsätter</translation>
    </message>
    <message>
        <source>Not enought noise</source>
        <translation>För lite ljud</translation>
    </message>
    <message>
        <source>Not enought silence</source>
        <translation>För lite tystnad</translation>
    </message>
    <message>
        <source>The model could not be saved</source>
        <translation>Modellen kunde inte sparas</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
</context>
<context>
    <name>TransparencyError</name>
    <message>
        <source>An Aero theme must be used for this feature to work in Windows 7</source>
        <translation>I Windows 7 kräver den här funktionen ett Aero-tema</translation>
    </message>
    <message>
        <source>
This message will close in 10 seconds</source>
        <translation>
Meddelandet stängs om 10 sekunder</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
</context>
<context>
    <name>TransparencyWarning</name>
    <message>
        <source>Why is this unavailable?</source>
        <translation>Varför är detta inte tillgängligt?</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>Hello</source>
        <translation>Hej</translation>
    </message>
</context>
<context>
    <name>VoiceRows</name>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
</context>
<context>
    <name>WakeupWindow</name>
    <message>
        <source>Wakeup icon</source>
        <translation>Väckningsikon</translation>
    </message>
</context>
<context>
    <name>ZWaveBoxRows</name>
    <message>
        <source>Connection test</source>
        <translation>Anslutningstest</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Lägg till enhet</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Ta bort enhet</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Inkludering</translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation>Exkludering</translation>
    </message>
    <message>
        <source>Wakeup</source>
        <translation>Väck</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>startar</translation>
    </message>
    <message>
        <source>successful</source>
        <translation>lyckades</translation>
    </message>
    <message>
        <source>failed, timeout</source>
        <translation>misslyckades, tiden gick ut</translation>
    </message>
    <message>
        <source>failed, group was full</source>
        <translation>misslyckades, gruppen är full</translation>
    </message>
    <message>
        <source>failed, nothing detected</source>
        <translation>misslyckades, inget hittades</translation>
    </message>
    <message>
        <source>failed, no connection</source>
        <translation>misslyckades, ingen anslutning</translation>
    </message>
    <message>
        <source>failed, unknown command</source>
        <translation>misslyckades, okänt kommando</translation>
    </message>
    <message>
        <source>failed, I/O error</source>
        <translation>misslyckades, I/O-fel</translation>
    </message>
    <message>
        <source>failed, not valid target group</source>
        <translation>misslyckades, ogiltig målgrupp</translation>
    </message>
    <message>
        <source>Unknown command ID, </source>
        <translation>Okänt kommando-ID, </translation>
    </message>
    <message>
        <source>Used port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Seeking transmiters. %1 tests remaining</source>
        <translation>Söker sändare. Återstående test: %1</translation>
    </message>
    <message>
        <source>Include ZCB</source>
        <translation>Inkludera ZCB</translation>
    </message>
    <message>
        <source>Exclude ZCB</source>
        <translation>Exkludera ZCB</translation>
    </message>
    <message>
        <source>Target group</source>
        <translation>Målgrupp</translation>
    </message>
    <message>
        <source>Clear group</source>
        <translation>Töm gruppen</translation>
    </message>
    <message>
        <source>Time remaining %1</source>
        <translation>Återstående tid %1</translation>
    </message>
</context>
<context>
    <name>ZWaveRows</name>
    <message>
        <source>Send mode: </source>
        <translation>Sändningssätt: </translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Association</translation>
    </message>
    <message>
        <source>Use direct associations</source>
        <translation>Använd direkta associationer</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scen</translation>
    </message>
    <message>
        <source>Set scene</source>
        <translation>Aktivera en scen</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Used group</source>
        <translation>Grupp som används</translation>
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
