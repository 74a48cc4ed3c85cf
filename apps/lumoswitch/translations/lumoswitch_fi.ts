<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Selected action</source>
        <translation>Valittu toiminto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Valitse kuva</translation>
    </message>
    <message>
        <source>Reset image</source>
        <translation>Palauta kuva</translation>
    </message>
    <message>
        <source>Scroll amount</source>
        <translation>Vieritysmäärä</translation>
    </message>
</context>
<context>
    <name>ActionLists</name>
    <message>
        <source>Used actions</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Move action to the other list</source>
        <translation>Siirrä toiminto toiseen luetteloon</translation>
    </message>
    <message>
        <source>Unused actions</source>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Lisää toiminto</translation>
    </message>
    <message>
        <source>Remove action</source>
        <translation>Poista toiminto</translation>
    </message>
</context>
<context>
    <name>Activators</name>
    <message>
        <source>Mouse</source>
        <translation>Hiiri</translation>
    </message>
    <message>
        <source>Activating mouse buttons</source>
        <translation>Aktivoivat hiiren painikkeet</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Näppäin</translation>
    </message>
    <message>
        <source>Activating keyboard keys</source>
        <translation>Aktivoivat näppäimet</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ääni</translation>
    </message>
    <message>
        <source>Activating noises</source>
        <translation>Aktivoivat äänet</translation>
    </message>
</context>
<context>
    <name>AdvancedOptions</name>
    <message>
        <source>Wait time</source>
        <translation>Odotusaika</translation>
    </message>
    <message>
        <source>Sleep select time</source>
        <translation>Lepotilan valinta-aika</translation>
    </message>
    <message>
        <source>Default click time</source>
        <translation>Oletusklikkauksen aika</translation>
    </message>
    <message>
        <source>Repeat time</source>
        <translation>Toistoaika</translation>
    </message>
    <message>
        <source>Deadzone size</source>
        <translation>Liikevaran koko</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Väri </translation>
    </message>
    <message>
        <source>Lock Color </source>
        <translation>Lukituksen väri </translation>
    </message>
    <message>
        <source>Indicator transparency</source>
        <translation>Ilmaisimen läpinäkyvyys</translation>
    </message>
    <message>
        <source>Indicator border width</source>
        <translation>Ilmaisimen reunan leveys</translation>
    </message>
    <message>
        <source>Border Color </source>
        <translation>Reunan väri </translation>
    </message>
    <message>
        <source>Click position color </source>
        <translation>Klikkauskohdan väri </translation>
    </message>
    <message>
        <source>Wakeup icon edge</source>
        <translation>Herätyskuvakkeen reuna</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Ylä</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Ala</translation>
    </message>
    <message>
        <source>Wakeup position</source>
        <translation>Herätyskuvakkeen paikka</translation>
    </message>
    <message>
        <source>Wakeup hide amount</source>
        <translation>Herätyskuvakkeen piilotus</translation>
    </message>
    <message>
        <source>Disable window preview in taskbar</source>
        <translation>Poista ikkunoiden esikatselu tehtäväpalkista</translation>
    </message>
    <message>
        <source>Device has to be restarted for this setting to take effect</source>
        <translation>Asetus tulee voimaan, kun laite käynnistetään uudelleen</translation>
    </message>
    <message>
        <source>Use default left click in:</source>
        <translation>Vasen klikkaus oletuksena:</translation>
    </message>
    <message>
        <source>Hide popup when using default left click in:</source>
        <translation>Piilota valikko, kun vasen klikkaus on oletuksena:</translation>
    </message>
    <message>
        <source>Standard mode</source>
        <translation>Perustila</translation>
    </message>
    <message>
        <source>Fullscreen write mode</source>
        <translation>Koko näytön kirjoitustila</translation>
    </message>
    <message>
        <source>Popup display settings</source>
        <translation>Valikon ulkoasu</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Kuvakkeen koko</translation>
    </message>
    <message>
        <source>Displayed actions</source>
        <translation>Näkyvät toiminnot</translation>
    </message>
    <message>
        <source>Initially displayed</source>
        <translation>Näytetään aluksi</translation>
    </message>
</context>
<context>
    <name>Alarm</name>
    <message>
        <source>no message set</source>
        <translation>viestiä ei ole asetettu</translation>
    </message>
</context>
<context>
    <name>AlarmActuatorPanel</name>
    <message>
        <source>Alarm</source>
        <translation>Hälytys</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Stop alarm</source>
        <translation>Lopeta hälytys</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Viive</translation>
    </message>
    <message>
        <source>Time within which a second press stops the alarm</source>
        <translation>Aika, jonka kuluessa toinen painallus lopettaa hälytyksen</translation>
    </message>
</context>
<context>
    <name>AlarmSettings</name>
    <message>
        <source>Volume</source>
        <translation>Voimakkuus</translation>
    </message>
    <message>
        <source>Volume of alarm sound</source>
        <translation>Hälytysäänen voimakkuus</translation>
    </message>
    <message>
        <source>Use sound file</source>
        <translation>Käytä äänitiedostoa</translation>
    </message>
    <message>
        <source>Used sound</source>
        <translation>Ääni</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Jatkuva</translation>
    </message>
    <message>
        <source>Limited times</source>
        <translation>Rajoitettu määrä</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Toistot</translation>
    </message>
    <message>
        <source>Use message</source>
        <translation>Käytä viestiä</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Viesti</translation>
    </message>
</context>
<context>
    <name>AlarmWindow</name>
    <message>
        <source>Alarm window</source>
        <translation>Hälytysikkuna</translation>
    </message>
    <message>
        <source>Stop alarm</source>
        <translation>Lopeta hälytys</translation>
    </message>
    <message>
        <source>Press again to stop</source>
        <translation>Lopeta painamalla uudelleen</translation>
    </message>
</context>
<context>
    <name>AllInOneActuatorPanel</name>
    <message>
        <source>All in one</source>
        <translation>Kaikki yhdessä</translation>
    </message>
    <message>
        <source>All-in-one</source>
        <translation>Kaikki yhdessä</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Näppäimistö</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Hiiri</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Pikanäppäin</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Suosikki</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Laite</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Kommunikointi</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Hälytys</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Ohjaus</translation>
    </message>
    <message>
        <source>Clear picture</source>
        <translation>Poista kuva</translation>
    </message>
    <message>
        <source>Clear name</source>
        <translation>Poista nimi</translation>
    </message>
</context>
<context>
    <name>AnnouncingInputListener</name>
    <message>
        <source>Started listening input</source>
        <translation>Syötteiden kuuntelu aloitettu</translation>
    </message>
    <message>
        <source>Stopped listening input</source>
        <translation>Syötteiden kuuntelu lopetettu</translation>
    </message>
</context>
<context>
    <name>AppearanceSettings</name>
    <message>
        <source>Appearance settings</source>
        <translation>Ulkoasu</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 riviä</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Toiminto</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Väri</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Tekstin väri</translation>
    </message>
    <message>
        <source>Reset colors</source>
        <translation>Palauta värit</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Could not create mutex.</source>
        <translation>Mutex-lukon luominen epäonnistui.</translation>
    </message>
    <message>
        <source>Application is already running.</source>
        <translation>Ohjelma on jo käynnissä.</translation>
    </message>
    <message>
        <source>Startup minimized</source>
        <translation>Käynnistä pienennettynä</translation>
    </message>
    <message>
        <source>Press button &lt;identifier&gt;</source>
        <translation>Paina painiketta &lt;identifier&gt;</translation>
    </message>
    <message>
        <source>Perform &lt;function&gt; of button</source>
        <translation>Suorita painikkeen toiminto &lt;function&gt;</translation>
    </message>
    <message>
        <source>Use &lt;target&gt; of button funktion</source>
        <translation>Käytä painikkeen toiminnon kohdetta &lt;target&gt;</translation>
    </message>
</context>
<context>
    <name>AutoClicker</name>
    <message>
        <source>Release</source>
        <translation>Vapauta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>AutoClickerPage</name>
    <message>
        <source>Auto clicker</source>
        <translation>Autoklikkaus</translation>
    </message>
    <message>
        <source>Use auto clicker</source>
        <translation>Käytä autoklikkausta</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Nopeus</translation>
    </message>
    <message>
        <source>Hide advanced options</source>
        <translation>Piilota lisäasetukset</translation>
    </message>
    <message>
        <source>Show advanced options</source>
        <translation>Näytä lisäasetukset</translation>
    </message>
</context>
<context>
    <name>BJCommandRows</name>
    <message>
        <source>Command</source>
        <translation>Komento</translation>
    </message>
    <message>
        <source>Command to be send to PerseoCmd.exe. This can be found from BJ Control software</source>
        <translation>PerseoCmd.exe-ohjelmalle lähetettävä komento. Löydät sen BJ Control -ohjelmasta</translation>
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
        <translation>Käytä yleistä asetusta</translation>
    </message>
</context>
<context>
    <name>Button</name>
    <message>
        <source>Button</source>
        <translation>Painike</translation>
    </message>
</context>
<context>
    <name>ButtonTitle</name>
    <message>
        <source>Remove button?</source>
        <translation>Poistetaanko painike?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Press to rename this button</source>
        <translation>Nimeä painike uudelleen napsauttamalla</translation>
    </message>
    <message>
        <source>General settings for this button</source>
        <translation>Painikkeen yleiset asetukset</translation>
    </message>
    <message>
        <source>Remove this button</source>
        <translation>Poista tämä painike</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>New empty button</source>
        <translation>Uusi tyhjä painike</translation>
    </message>
    <message>
        <source>Add button with no activating device</source>
        <translation>Lisää painike, jolla ei ole aktivoivaa laitetta</translation>
    </message>
    <message>
        <source>Capturing input:</source>
        <translation>Syötteitä kuunnellaan:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Listen mouse buttons</source>
        <translation>Kuuntele hiiren painikkeita</translation>
    </message>
    <message>
        <source>Mouse buttons activate the switches</source>
        <translation>Hiiren painikkeet toimivat kytkiminä</translation>
    </message>
    <message>
        <source>Listen keyboard keys</source>
        <translation>Kuuntele näppäimistöä</translation>
    </message>
    <message>
        <source>Keyboard keys activate the switches</source>
        <translation>Näppäimet toimivat kytkiminä</translation>
    </message>
    <message>
        <source>Delays for new buttons</source>
        <translation>Uusien painikkeiden viiveet</translation>
    </message>
    <message>
        <source>Press delay</source>
        <translation>Painallusviive</translation>
    </message>
    <message>
        <source>Repeat delay</source>
        <translation>Toistoviive</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Askellus</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Viive</translation>
    </message>
    <message>
        <source>First step delay</source>
        <translation>Ensiaskeleen viive</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Toistot</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Kuvakkeen koko</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Iconsize in scanning</source>
        <translation>Kuvakkeiden koko askelluksessa</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Fonttikoko</translation>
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
        <translation>Hyväksy uudet painikkeet</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Select a model and press start.</source>
        <translation>Valitse malli ja aloita äänitys.</translation>
    </message>
    <message>
        <source>Give a noise that should pass</source>
        <translation>Tee ääni, joka pitää hyväksyä</translation>
    </message>
    <message>
        <source>Give a noise that should not pass</source>
        <translation>Tee ääni, jota ei pidä hyväksyä</translation>
    </message>
    <message>
        <source>Test %1/%2</source>
        <translation>Testi %1/%2</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Aloita äänitys</translation>
    </message>
    <message>
        <source>Start automatic noise model calibration</source>
        <translation>Aloita äänimallin automaattinen kalibrointi</translation>
    </message>
    <message>
        <source>Start recording a sample</source>
        <translation>Aloita näytteen äänitys</translation>
    </message>
    <message>
        <source>Abort test</source>
        <translation>Keskeytä testi</translation>
    </message>
    <message>
        <source>Abort automatic noise model calibration</source>
        <translation>Keskeytä äänimallin automaattinen kalibrointi</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Lopeta äänitys</translation>
    </message>
    <message>
        <source>Stop recording a sample</source>
        <translation>Lopeta näytteen äänitys</translation>
    </message>
    <message>
        <source>Rerecord</source>
        <translation>Äänitä uudelleen</translation>
    </message>
    <message>
        <source>Rerecord last sample</source>
        <translation>Äänitä viimeisin näyte uudelleen</translation>
    </message>
    <message>
        <source>Try to improve</source>
        <translation>Yritä parantaa</translation>
    </message>
    <message>
        <source>Try to improve model with further samples</source>
        <translation>Yritä parantaa mallia lisänäytteillä</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Use current settings</source>
        <translation>Käytä nykyisiä asetuksia</translation>
    </message>
    <message>
        <source>No voice detected. Redoing the test.</source>
        <translation>Ääntä ei havaittu. Testi tehdään uudelleen.</translation>
    </message>
    <message>
        <source>Error performing calibration.</source>
        <translation>Kalibroinnissa tapahtui virhe.</translation>
    </message>
    <message>
        <source>%1 of %2 tests passed. There were %3 false negatives and %4 false positives.</source>
        <translation>Läpäistyjä testejä: %1/%2. Virheellisesti hylättyjä: %3, virheellisesti hyväksyttyjä: %4.</translation>
    </message>
</context>
<context>
    <name>CellFunctions</name>
    <message>
        <source>Volume</source>
        <translation>Voimakkuus</translation>
    </message>
</context>
<context>
    <name>ClickMode</name>
    <message>
        <source>Left click</source>
        <translation>Vasen klikkaus</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Tuplaklikkaus</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Oikea klikkaus</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Keskiklikkaus</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pidä pohjassa</translation>
    </message>
    <message>
        <source>Wheel up</source>
        <translation>Rulla ylös</translation>
    </message>
    <message>
        <source>Wheel down</source>
        <translation>Rulla alas</translation>
    </message>
    <message>
        <source>Clickable objects</source>
        <translation>Klikattavat kohteet</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Painallus</translation>
    </message>
    <message>
        <source>Wheel amnt</source>
        <translation>Rullan askeleet</translation>
    </message>
    <message>
        <source>Notches that the wheel turns at a time</source>
        <translation>Montako pykälää rulla pyörii kerrallaan</translation>
    </message>
</context>
<context>
    <name>ClickTypeModel</name>
    <message>
        <source>New action</source>
        <translation>Uusi toiminto</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Keski</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Tupla</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Vedä</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Vieritä ylös</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Vieritä alas</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Lepotila</translation>
    </message>
    <message>
        <source>Switch program</source>
        <translation>Vaihda ohjelmaa</translation>
    </message>
    <message>
        <source>Toggle default click</source>
        <translation>Oletusklikkaus päälle/pois</translation>
    </message>
    <message>
        <source>Open full screen</source>
        <translation>Avaa koko näyttö</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Pikanäppäin</translation>
    </message>
    <message>
        <source>Center cursor</source>
        <translation>Keskitä osoitin</translation>
    </message>
</context>
<context>
    <name>ColorChooser</name>
    <message>
        <source>Choose a color</source>
        <translation>Valitse väri</translation>
    </message>
</context>
<context>
    <name>ColorsPage</name>
    <message>
        <source>Scanning</source>
        <translation>Askellus</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Teema</translation>
    </message>
    <message>
        <source>Used color theme</source>
        <translation>Käytettävä väriteema</translation>
    </message>
    <message>
        <source>Window color</source>
        <translation>Ikkunan väri</translation>
    </message>
    <message>
        <source>Background color of the window</source>
        <translation>Ikkunan taustaväri</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Täyttöväri</translation>
    </message>
    <message>
        <source>Fill color of items</source>
        <translation>Kohteiden täyttöväri</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Tekstin väri</translation>
    </message>
    <message>
        <source>Color of text in windows</source>
        <translation>Ikkunoiden tekstin väri</translation>
    </message>
    <message>
        <source>Target border color</source>
        <translation>Kohteen reunan väri</translation>
    </message>
    <message>
        <source>Border color of currently selected scanning target</source>
        <translation>Askelluksessa valittuna olevan kohteen reunan väri</translation>
    </message>
    <message>
        <source>Target fill color </source>
        <translation>Kohteen täyttöväri </translation>
    </message>
    <message>
        <source>Fill color of currently selected scanning target</source>
        <translation>Askelluksessa valittuna olevan kohteen täyttöväri</translation>
    </message>
    <message>
        <source>Target locked fill color </source>
        <translation>Lukitun kohteen väri </translation>
    </message>
    <message>
        <source>Color of currently targeted but not selected scanning item</source>
        <translation>Kohdistetun mutta vielä valitsemattoman kohteen väri</translation>
    </message>
    <message>
        <source>Category fill color </source>
        <translation>Ryhmän täyttöväri </translation>
    </message>
    <message>
        <source>Fill of category item</source>
        <translation>Ryhmäkohteen täyttöväri</translation>
    </message>
</context>
<context>
    <name>CommunicatorActuatorPanel</name>
    <message>
        <source>Communicator</source>
        <translation>Kommunikaattori</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Kommunikointi</translation>
    </message>
    <message>
        <source>Remove text on speak</source>
        <translation>Tyhjennä teksti puhuttaessa</translation>
    </message>
    <message>
        <source>Show alarm button</source>
        <translation>Näytä hälytyspainike</translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>Message</source>
        <translation>Viesti</translation>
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
        <translation>Hyväksy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>ContentSettings</name>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Cursor, Select back</source>
        <translation>Kohdistin, valitse taaksepäin</translation>
    </message>
    <message>
        <source>Cursor, Select forward</source>
        <translation>Kohdistin, valitse eteenpäin</translation>
    </message>
    <message>
        <source>Cursor, Select line</source>
        <translation>Kohdistin, valitse rivi</translation>
    </message>
    <message>
        <source>Cursor, Clear selection</source>
        <translation>Kohdistin, poista valinta</translation>
    </message>
    <message>
        <source>Window, Cut</source>
        <translation>Ikkuna, leikkaa</translation>
    </message>
    <message>
        <source>Window, Copy</source>
        <translation>Ikkuna, kopioi</translation>
    </message>
    <message>
        <source>Window, Paste</source>
        <translation>Ikkuna, liitä</translation>
    </message>
    <message>
        <source>Window, Undo</source>
        <translation>Ikkuna, kumoa</translation>
    </message>
    <message>
        <source>Window, Redo</source>
        <translation>Ikkuna, tee uudelleen</translation>
    </message>
    <message>
        <source>Window, Maximize</source>
        <translation>Ikkuna, suurenna</translation>
    </message>
    <message>
        <source>Window, Minimize</source>
        <translation>Ikkuna, pienennä</translation>
    </message>
    <message>
        <source>Window, Restore</source>
        <translation>Ikkuna, palauta</translation>
    </message>
    <message>
        <source>Window, Close</source>
        <translation>Ikkuna, sulje</translation>
    </message>
    <message>
        <source>Window, Show desktop</source>
        <translation>Ikkuna, näytä työpöytä</translation>
    </message>
    <message>
        <source>Content settings</source>
        <translation>Sisältö</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Puhe</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Näppäin</translation>
    </message>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <source>Alt key</source>
        <translation>Toinen näppäin</translation>
    </message>
    <message>
        <source>Alt Unicode</source>
        <translation>Toinen Unicode</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Toiminto</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Kirjoita</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Puhu</translation>
    </message>
    <message>
        <source>Keep open in communicator</source>
        <translation>Pidä auki kommunikaattorissa</translation>
    </message>
</context>
<context>
    <name>CooldownSlider</name>
    <message>
        <source>Press cooldown</source>
        <translation>Painallusten väli</translation>
    </message>
</context>
<context>
    <name>DeviceActuatorPanel</name>
    <message>
        <source>Devices</source>
        <translation>Laitteet</translation>
    </message>
    <message>
        <source>Environmental control</source>
        <translation>Ympäristönhallinta</translation>
    </message>
</context>
<context>
    <name>DeviceCyclingWindow</name>
    <message>
        <source>Device cycles</source>
        <translation>Laitteen toistot</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>DeviceImageChooser</name>
    <message>
        <source>Device image</source>
        <translation>Laitteen kuva</translation>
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
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Valtuuta</translation>
    </message>
</context>
<context>
    <name>DeviceRows</name>
    <message>
        <source>Closing..</source>
        <translation>Suljetaan…</translation>
    </message>
    <message>
        <source>USB device name</source>
        <translation>USB-laitteen nimi</translation>
    </message>
    <message>
        <source>Device GUID</source>
        <translation>Laitteen GUID</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Yhdistetty</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>Sarjanro</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Yhteysvirhe</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Suljettu</translation>
    </message>
</context>
<context>
    <name>DeviceSection</name>
    <message>
        <source>Device</source>
        <translation>Laite</translation>
    </message>
    <message>
        <source>Find devices</source>
        <translation>Etsi laitteita</translation>
    </message>
    <message>
        <source>Seek available devices such as Easywave receiver or Tellstick</source>
        <translation>Etsi käytettävissä olevia laitteita, kuten Easywave-vastaanotinta tai Tellstickiä</translation>
    </message>
    <message>
        <source>Closing..</source>
        <translation>Suljetaan…</translation>
    </message>
    <message>
        <source>device mac</source>
        <translation>MAC-osoite</translation>
    </message>
    <message>
        <source>device address</source>
        <translation>laitteen osoite</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Yhdistetty</translation>
    </message>
    <message>
        <source>using</source>
        <translation>käytössä</translation>
    </message>
</context>
<context>
    <name>DeviceSelection</name>
    <message>
        <source>Selection done</source>
        <translation>Valinta valmis</translation>
    </message>
    <message>
        <source>Select devices</source>
        <translation>Valitse laitteet</translation>
    </message>
    <message>
        <source>Send signal</source>
        <translation>Lähetä signaali</translation>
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
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Edellinen</translation>
    </message>
</context>
<context>
    <name>DwellTimes</name>
    <message>
        <source>Slowest</source>
        <translation>Hitain</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Hidas</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Keskitaso</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Nopea</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Nopein</translation>
    </message>
</context>
<context>
    <name>EldatDevice</name>
    <message>
        <source>Device not found</source>
        <translation>Laitetta ei löytynyt</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Mikä tahansa</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Ei laitteita</translation>
    </message>
    <message>
        <source>Requested device not found.</source>
        <translation>Pyydettyä laitetta ei löytynyt.</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Virhetilanne</translation>
    </message>
    <message>
        <source>Device open</source>
        <translation>Laite käytössä</translation>
    </message>
</context>
<context>
    <name>EnvironmentPage</name>
    <message>
        <source>Housemate Z-Wave controller</source>
        <translation>HouseMate Z-Wave -ohjain</translation>
    </message>
    <message>
        <source>BJ Control</source>
        <translation>BJ Control</translation>
    </message>
    <message>
        <source>PerseoCmd.exe location:</source>
        <translation>PerseoCmd.exe:n sijainti:</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Ei asetettu</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Aseta</translation>
    </message>
    <message>
        <source>Set location of PerseoCmd.exe</source>
        <translation>Aseta PerseoCmd.exe:n sijainti</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Laitteet</translation>
    </message>
    <message>
        <source>Execute this device</source>
        <translation>Ohjaa tätä laitetta</translation>
    </message>
    <message>
        <source>No command available</source>
        <translation>Ei komentoa</translation>
    </message>
</context>
<context>
    <name>ExitCodeRows</name>
    <message>
        <source>Needs exit code</source>
        <translation>Vaadi poistumiskoodi</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Koodi</translation>
    </message>
    <message>
        <source>Show shut down</source>
        <translation>Näytä sammutus</translation>
    </message>
</context>
<context>
    <name>FavoriteActuatorPanel</name>
    <message>
        <source>Application</source>
        <translation>Sovellus</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Pikakuvake</translation>
    </message>
    <message>
        <source>Add some favorites</source>
        <translation>Lisää suosikkeja</translation>
    </message>
    <message>
        <source>Open favorites folder</source>
        <translation>Avaa suosikkikansio</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Choose a file</source>
        <translation>Valitse tiedosto</translation>
    </message>
</context>
<context>
    <name>FullScreenGrid</name>
    <message>
        <source>Communicator scanning</source>
        <translation>Kommunikaattorin askellus</translation>
    </message>
</context>
<context>
    <name>FullScreenMode</name>
    <message>
        <source>Full screen</source>
        <translation>Koko näyttö</translation>
    </message>
</context>
<context>
    <name>FullscreenPage</name>
    <message>
        <source>Vocabulary</source>
        <translation>Sanasto</translation>
    </message>
    <message>
        <source>Vocabulary focusing</source>
        <translation>Sanaston karsinta</translation>
    </message>
    <message>
        <source>How fast unused words are removed from the vocabulary</source>
        <translation>Kuinka nopeasti käyttämättömät sanat poistuvat sanastosta</translation>
    </message>
    <message>
        <source>no focusing</source>
        <translation>ei karsintaa</translation>
    </message>
    <message>
        <source>very slow</source>
        <translation>hyvin hidas</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>hidas</translation>
    </message>
    <message>
        <source>average</source>
        <translation>keskitaso</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>nopea</translation>
    </message>
    <message>
        <source>very fast</source>
        <translation>hyvin nopea</translation>
    </message>
    <message>
        <source>Focusing threshold</source>
        <translation>Karsinnan kynnys</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>riviä</translation>
    </message>
    <message>
        <source>Number of lines that need to be spoken before unused words can be removed from vocabulary</source>
        <translation>Montako riviä on puhuttava, ennen kuin käyttämättömiä sanoja voidaan poistaa sanastosta</translation>
    </message>
    <message>
        <source>Edit phrases</source>
        <translation>Muokkaa lauseita</translation>
    </message>
    <message>
        <source>Edit available phrases</source>
        <translation>Muokkaa valmiita lauseita</translation>
    </message>
    <message>
        <source>Reset vocabulary: </source>
        <translation>Palauta sanasto: </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>reset vocabulary</source>
        <translation>Palauta sanasto</translation>
    </message>
    <message>
        <source>Reset fullscreen vocabulary</source>
        <translation>Palauta koko näytön sanasto alkutilaan</translation>
    </message>
    <message>
        <source>Fullscreen settings</source>
        <translation>Koko näytön asetukset</translation>
    </message>
    <message>
        <source>Remove text on speak</source>
        <translation>Tyhjennä teksti puhuttaessa</translation>
    </message>
    <message>
        <source>Press selects</source>
        <translation>Painallus valitsee</translation>
    </message>
    <message>
        <source>Fullscreen alarm</source>
        <translation>Koko näytön hälytys</translation>
    </message>
    <message>
        <source>Show alarm button</source>
        <translation>Näytä hälytyspainike</translation>
    </message>
</context>
<context>
    <name>GameControllers</name>
    <message>
        <source>DirectInput error</source>
        <translation>DirectInput-virhe</translation>
    </message>
    <message>
        <source>An error ocurred.</source>
        <translation>Tapahtui virhe.</translation>
    </message>
</context>
<context>
    <name>GatewayChooser</name>
    <message>
        <source>Gateway</source>
        <translation>Yhdyskäytävä</translation>
    </message>
    <message>
        <source>Gateway which to send signal throught</source>
        <translation>Yhdyskäytävä, jonka kautta signaali lähetetään</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Delays</source>
        <translation>Viiveet</translation>
    </message>
    <message>
        <source>Press delay</source>
        <translation>Painallusviive</translation>
    </message>
    <message>
        <source>No repeats</source>
        <translation>Ei toistoa</translation>
    </message>
    <message>
        <source>Repeat delay</source>
        <translation>Toistoviive</translation>
    </message>
    <message>
        <source>Press sound</source>
        <translation>Painallusääni</translation>
    </message>
    <message>
        <source>Sound when button is pressed</source>
        <translation>Ääni painiketta painettaessa</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Ei ääntä</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Kirjoituskone</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Ontto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Oma</translation>
    </message>
    <message>
        <source>Used sound</source>
        <translation>Ääni</translation>
    </message>
    <message>
        <source>set</source>
        <translation>Valitse</translation>
    </message>
    <message>
        <source>Set custom press sound for button</source>
        <translation>Valitse painikkeelle oma painallusääni</translation>
    </message>
    <message>
        <source>Press button</source>
        <translation>Paina painiketta</translation>
    </message>
    <message>
        <source>Use function</source>
        <translation>Käytä toimintoa</translation>
    </message>
    <message>
        <source>Activators</source>
        <translation>Aktivointi</translation>
    </message>
</context>
<context>
    <name>GridSettings</name>
    <message>
        <source>Grid</source>
        <translation>Ruudukko</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sarakkeet</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Välit</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Leveys</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Korkeus</translation>
    </message>
    <message>
        <source>Long press selects key</source>
        <translation>Pitkä painallus valitsee näppäimen</translation>
    </message>
    <message>
        <source>Long press changes scanning direction</source>
        <translation>Pitkä painallus vaihtaa askelluksen suunnan</translation>
    </message>
</context>
<context>
    <name>GridStepping</name>
    <message>
        <source>Column</source>
        <translation>Sarake</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rivi</translation>
    </message>
</context>
<context>
    <name>HotKeyActuatorPanel</name>
    <message>
        <source>Hotkey</source>
        <translation>Pikanäppäin</translation>
    </message>
    <message>
        <source>Name of the hotkey</source>
        <translation>Pikanäppäimen nimi</translation>
    </message>
    <message>
        <source>Add hotkey to scanning list</source>
        <translation>Lisää pikanäppäin askellusluetteloon</translation>
    </message>
</context>
<context>
    <name>HotkeyActionRows</name>
    <message>
        <source>Predefined</source>
        <translation>Valmiit</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Näppäin</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Muuntonäppäimet</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Vaihto</translation>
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
        <translation>Toistot</translation>
    </message>
</context>
<context>
    <name>HotkeyEditor</name>
    <message>
        <source>Preset hotkeys</source>
        <translation>Valmiit pikanäppäimet</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Näppäin</translation>
    </message>
    <message>
        <source>Keypress to send.</source>
        <translation>Lähetettävä näppäinpainallus.</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Vaihto</translation>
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
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Etsi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Näytä työpöytä</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close tab</source>
        <translation>Sulje välilehti</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Uusi välilehti</translation>
    </message>
    <message>
        <source>Undo close tab</source>
        <translation>Palauta suljettu välilehti</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Sulje ikkuna</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Ääni kovemmalle</translation>
    </message>
    <message>
        <source>VolumeUp</source>
        <translation>Ääni kovemmalle</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Ääni hiljemmalle</translation>
    </message>
    <message>
        <source>VolumeDown</source>
        <translation>Ääni hiljemmalle</translation>
    </message>
    <message>
        <source>Volume mute</source>
        <translation>Mykistä</translation>
    </message>
    <message>
        <source>VolumeMute</source>
        <translation>Mykistys</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Toista/tauko</translation>
    </message>
    <message>
        <source>MediaTogglePlayPause</source>
        <translation>Toista/tauko</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Eteenpäin</translation>
    </message>
    <message>
        <source>Open browser</source>
        <translation>Avaa selain</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Aloitussivu</translation>
    </message>
    <message>
        <source>Open mail</source>
        <translation>Avaa sähköposti</translation>
    </message>
    <message>
        <source>LaunchMail</source>
        <translation>Sähköposti</translation>
    </message>
    <message>
        <source>Window to left</source>
        <translation>Ikkuna vasemmalle</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Window to right</source>
        <translation>Ikkuna oikealle</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Window to up</source>
        <translation>Ikkuna ylös</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Ylös</translation>
    </message>
    <message>
        <source>Window to down</source>
        <translation>Ikkuna alas</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Alas</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>Suurennuslasi</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Close magnifier</source>
        <translation>Sulje suurennuslasi</translation>
    </message>
</context>
<context>
    <name>ImageStepDialog</name>
    <message>
        <source>Favorites</source>
        <translation>Suosikit</translation>
    </message>
</context>
<context>
    <name>InfraredRows</name>
    <message>
        <source>Command</source>
        <translation>Komento</translation>
    </message>
    <message>
        <source>learnCommand</source>
        <translation>Opeta komento</translation>
    </message>
    <message>
        <source>Learn an IR command</source>
        <translation>Opeta infrapunakomento</translation>
    </message>
    <message>
        <source>Has command</source>
        <translation>Komento opetettu</translation>
    </message>
</context>
<context>
    <name>InputRows</name>
    <message>
        <source>press selects</source>
        <translation>Painallus valitsee</translation>
    </message>
    <message>
        <source>Uppercase mode</source>
        <translation>Vain isot kirjaimet</translation>
    </message>
    <message>
        <source>Launch in phrase mode</source>
        <translation>Aloita lausetilassa</translation>
    </message>
</context>
<context>
    <name>KeyActivators</name>
    <message>
        <source>Keypress to send.</source>
        <translation>Lähetettävä näppäinpainallus.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Remove this key</source>
        <translation>Poista tämä näppäin</translation>
    </message>
</context>
<context>
    <name>KeyActuatorPanel</name>
    <message>
        <source>Key</source>
        <translation>Näppäin</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Näppäimistö</translation>
    </message>
</context>
<context>
    <name>KeyField</name>
    <message>
        <source>Press a key</source>
        <translation>Paina näppäintä</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Exclamation point</source>
        <translation>Huutomerkki</translation>
    </message>
    <message>
        <source>Double quote</source>
        <translation>Lainausmerkki</translation>
    </message>
    <message>
        <source>Number sign</source>
        <translation>Ristikkomerkki</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Vasen sulje</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Oikea sulje</translation>
    </message>
    <message>
        <source>Left bracket</source>
        <translation>Vasen hakasulje</translation>
    </message>
    <message>
        <source>Right bracket</source>
        <translation>Oikea hakasulje</translation>
    </message>
    <message>
        <source>Ascii circum</source>
        <translation>Sirkumfleksi</translation>
    </message>
    <message>
        <source>Left quote</source>
        <translation>Gravis</translation>
    </message>
    <message>
        <source>Left brace</source>
        <translation>Vasen aaltosulje</translation>
    </message>
    <message>
        <source>Right brace</source>
        <translation>Oikea aaltosulje</translation>
    </message>
    <message>
        <source>Ascii tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <source>No break space</source>
        <translation>Sitova välilyönti</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Sarkain</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Askelpalautin</translation>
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
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Ylös</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Alas</translation>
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
        <translation>Vaihto</translation>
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
        <translation>Valikko</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Välilyönti</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dollari</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prosentti</translation>
    </message>
    <message>
        <source>Ampersand</source>
        <translation>Et-merkki</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Heittomerkki</translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation>Tähti</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Pilkku</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Miinus</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Piste</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Kauttaviiva</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Kaksoispiste</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Puolipiste</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Pienempi kuin</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Yhtä kuin</translation>
    </message>
    <message>
        <source>Greater</source>
        <translation>Suurempi kuin</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kysymysmerkki</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Ät-merkki</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Kenoviiva</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Alaviiva</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Pystyviiva</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Eteenpäin</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Haku</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Suosikit</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Aloitussivu</translation>
    </message>
    <message>
        <source>VolumeDown</source>
        <translation>Ääni hiljemmalle</translation>
    </message>
    <message>
        <source>VolumeMute</source>
        <translation>Mykistys</translation>
    </message>
    <message>
        <source>VolumeUp</source>
        <translation>Ääni kovemmalle</translation>
    </message>
    <message>
        <source>MediaPlay</source>
        <translation>Toista</translation>
    </message>
    <message>
        <source>MediaStop</source>
        <translation>Pysäytä toisto</translation>
    </message>
    <message>
        <source>MediaPrevious</source>
        <translation>Edellinen kappale</translation>
    </message>
    <message>
        <source>MediaNext</source>
        <translation>Seuraava kappale</translation>
    </message>
    <message>
        <source>LaunchMail</source>
        <translation>Sähköposti</translation>
    </message>
    <message>
        <source>Backtab</source>
        <translation>Vaihto+Sarkain</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>SysRq</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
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
        <translation>Ohje</translation>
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
        <translation>Käänteinen huutomerkki</translation>
    </message>
    <message>
        <source>cent</source>
        <translation>Sentti</translation>
    </message>
    <message>
        <source>sterling</source>
        <translation>Punta</translation>
    </message>
    <message>
        <source>currency</source>
        <translation>Valuuttamerkki</translation>
    </message>
    <message>
        <source>yen</source>
        <translation>Jeni</translation>
    </message>
    <message>
        <source>brokenbar</source>
        <translation>Katkonainen pystyviiva</translation>
    </message>
    <message>
        <source>section</source>
        <translation>Pykälämerkki</translation>
    </message>
    <message>
        <source>diaeresis</source>
        <translation>Treema</translation>
    </message>
    <message>
        <source>copyright</source>
        <translation>Copyright-merkki</translation>
    </message>
    <message>
        <source>ordfeminine</source>
        <translation>Feminiininen järjestysmerkki</translation>
    </message>
    <message>
        <source>guillemotleft</source>
        <translation>Vasen kulmalainausmerkki</translation>
    </message>
    <message>
        <source>notsign</source>
        <translation>Negaatiomerkki</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>Pehmeä tavuviiva</translation>
    </message>
    <message>
        <source>registered</source>
        <translation>Rekisteröity tavaramerkki</translation>
    </message>
    <message>
        <source>macron</source>
        <translation>Makroni</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>Aste</translation>
    </message>
    <message>
        <source>plusminus</source>
        <translation>Plusmiinus</translation>
    </message>
    <message>
        <source>twosuperior</source>
        <translation>Yläindeksi 2</translation>
    </message>
    <message>
        <source>threesuperior</source>
        <translation>Yläindeksi 3</translation>
    </message>
    <message>
        <source>acute</source>
        <translation>Akuutti</translation>
    </message>
    <message>
        <source>mu</source>
        <translation>Mikro</translation>
    </message>
    <message>
        <source>paragraph</source>
        <translation>Kappalemerkki</translation>
    </message>
    <message>
        <source>periodcentered</source>
        <translation>Keskipiste</translation>
    </message>
    <message>
        <source>cedilla</source>
        <translation>Sedilji</translation>
    </message>
    <message>
        <source>onesuperior</source>
        <translation>Yläindeksi 1</translation>
    </message>
    <message>
        <source>masculine</source>
        <translation>Maskuliininen järjestysmerkki</translation>
    </message>
    <message>
        <source>guillemotright</source>
        <translation>Oikea kulmalainausmerkki</translation>
    </message>
    <message>
        <source>onequarter</source>
        <translation>Neljäsosa</translation>
    </message>
    <message>
        <source>onehalf</source>
        <translation>Puolikas</translation>
    </message>
    <message>
        <source>threequarters</source>
        <translation>Kolme neljäsosaa</translation>
    </message>
    <message>
        <source>questiondown</source>
        <translation>Käänteinen kysymysmerkki</translation>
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
        <translation>Kertomerkki</translation>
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
        <translation>Jakomerkki</translation>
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
        <translation>Koodisyöttö</translation>
    </message>
    <message>
        <source>SingleCandidate</source>
        <translation>Yksi ehdokas</translation>
    </message>
    <message>
        <source>MultipleCandidate</source>
        <translation>Useita ehdokkaita</translation>
    </message>
    <message>
        <source>PreviousCandidate</source>
        <translation>Edellinen ehdokas</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>Tilanvaihto</translation>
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
        <translation>Eisu-vaihto</translation>
    </message>
    <message>
        <source>Hangul</source>
        <translation>Hangul</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Aloitus</translation>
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
        <translation>Erikoismerkit</translation>
    </message>
    <message>
        <source>Grave</source>
        <translation>Gravis</translation>
    </message>
    <message>
        <source>Acute</source>
        <translation>Akuutti</translation>
    </message>
    <message>
        <source>Circumflex</source>
        <translation>Sirkumfleksi</translation>
    </message>
    <message>
        <source>Tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <source>Macron</source>
        <translation>Makroni</translation>
    </message>
    <message>
        <source>Breve</source>
        <translation>Breve</translation>
    </message>
    <message>
        <source>Abovedot</source>
        <translation>Yläpiste</translation>
    </message>
    <message>
        <source>Diaeresis</source>
        <translation>Treema</translation>
    </message>
    <message>
        <source>Abovering</source>
        <translation>Ylärengas</translation>
    </message>
    <message>
        <source>Doubleacute</source>
        <translation>Kaksoisakuutti</translation>
    </message>
    <message>
        <source>Caron</source>
        <translation>Hattu</translation>
    </message>
    <message>
        <source>Cedilla</source>
        <translation>Sedilji</translation>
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
        <translation>Äänne</translation>
    </message>
    <message>
        <source>Belowdot</source>
        <translation>Alapiste</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Yläkoukku</translation>
    </message>
    <message>
        <source>Horn</source>
        <translation>Sarvi</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Poikkiviiva</translation>
    </message>
    <message>
        <source>Abovecomma</source>
        <translation>Yläpilkku</translation>
    </message>
    <message>
        <source>Abovereversedcomma</source>
        <translation>Käänteinen yläpilkku</translation>
    </message>
    <message>
        <source>Doublegrave</source>
        <translation>Kaksoisgravis</translation>
    </message>
    <message>
        <source>Belowring</source>
        <translation>Alarengas</translation>
    </message>
    <message>
        <source>Belowmacron</source>
        <translation>Alamakroni</translation>
    </message>
    <message>
        <source>Belowcircumflex</source>
        <translation>Alasirkumfleksi</translation>
    </message>
    <message>
        <source>Belowtilde</source>
        <translation>Alatilde</translation>
    </message>
    <message>
        <source>Belowbreve</source>
        <translation>Alabreve</translation>
    </message>
    <message>
        <source>Belowdiaeresis</source>
        <translation>Alatreema</translation>
    </message>
    <message>
        <source>Invertedbreve</source>
        <translation>Käänteinen breve</translation>
    </message>
    <message>
        <source>Belowcomma</source>
        <translation>Alapilkku</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuuttamerkki</translation>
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
        <translation>Kreikka</translation>
    </message>
    <message>
        <source>Lowline</source>
        <translation>Alaviiva</translation>
    </message>
    <message>
        <source>Aboveverticalline</source>
        <translation>Yläpystyviiva</translation>
    </message>
    <message>
        <source>Belowverticalline</source>
        <translation>Alapystyviiva</translation>
    </message>
    <message>
        <source>Longsolidusoverlay</source>
        <translation>Pitkä päällekkäinen kauttaviiva</translation>
    </message>
    <message>
        <source>BassBoost</source>
        <translation>Bassonkorostus</translation>
    </message>
    <message>
        <source>BassUp</source>
        <translation>Bassoa enemmän</translation>
    </message>
    <message>
        <source>BassDown</source>
        <translation>Bassoa vähemmän</translation>
    </message>
    <message>
        <source>TrebleUp</source>
        <translation>Diskanttia enemmän</translation>
    </message>
    <message>
        <source>TrebleDown</source>
        <translation>Diskanttia vähemmän</translation>
    </message>
    <message>
        <source>MediaRecord</source>
        <translation>Nauhoita</translation>
    </message>
    <message>
        <source>MediaPause</source>
        <translation>Keskeytä toisto</translation>
    </message>
    <message>
        <source>MediaTogglePlayPause</source>
        <translation>Toista/keskeytä</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Valmiustila</translation>
    </message>
    <message>
        <source>OpenUrl</source>
        <translation>Avaa osoite</translation>
    </message>
    <message>
        <source>LaunchMedia</source>
        <translation>Mediasoitin</translation>
    </message>
    <message>
        <source>Launch0</source>
        <translation>Käynnistä 0</translation>
    </message>
    <message>
        <source>Launch1</source>
        <translation>Käynnistä 1</translation>
    </message>
    <message>
        <source>Launch2</source>
        <translation>Käynnistä 2</translation>
    </message>
    <message>
        <source>Launch3</source>
        <translation>Käynnistä 3</translation>
    </message>
    <message>
        <source>Launch4</source>
        <translation>Käynnistä 4</translation>
    </message>
    <message>
        <source>Launch5</source>
        <translation>Käynnistä 5</translation>
    </message>
    <message>
        <source>Launch6</source>
        <translation>Käynnistä 6</translation>
    </message>
    <message>
        <source>Launch7</source>
        <translation>Käynnistä 7</translation>
    </message>
    <message>
        <source>Launch8</source>
        <translation>Käynnistä 8</translation>
    </message>
    <message>
        <source>Launch9</source>
        <translation>Käynnistä 9</translation>
    </message>
    <message>
        <source>LaunchA</source>
        <translation>Käynnistä A</translation>
    </message>
    <message>
        <source>LaunchB</source>
        <translation>Käynnistä B</translation>
    </message>
    <message>
        <source>LaunchC</source>
        <translation>Käynnistä C</translation>
    </message>
    <message>
        <source>LaunchD</source>
        <translation>Käynnistä D</translation>
    </message>
    <message>
        <source>LaunchE</source>
        <translation>Käynnistä E</translation>
    </message>
    <message>
        <source>LaunchF</source>
        <translation>Käynnistä F</translation>
    </message>
    <message>
        <source>MonBrightnessUp</source>
        <translation>Näyttö kirkkaammaksi</translation>
    </message>
    <message>
        <source>MonBrightnessDown</source>
        <translation>Näyttö himmeämmäksi</translation>
    </message>
    <message>
        <source>KeyboardLightOnOff</source>
        <translation>Näppäimistön valo päälle/pois</translation>
    </message>
    <message>
        <source>KeyboardBrightnessUp</source>
        <translation>Näppäimistö kirkkaammaksi</translation>
    </message>
    <message>
        <source>KeyboardBrightnessDown</source>
        <translation>Näppäimistö himmeämmäksi</translation>
    </message>
    <message>
        <source>PowerOff</source>
        <translation>Sammuta</translation>
    </message>
    <message>
        <source>WakeUp</source>
        <translation>Herätä</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Poista levy</translation>
    </message>
    <message>
        <source>ScreenSaver</source>
        <translation>Näytönsäästäjä</translation>
    </message>
    <message>
        <source>WWW</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Muistio</translation>
    </message>
    <message>
        <source>LightBulb</source>
        <translation>Lamppu</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Kauppa</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>AddFavorite</source>
        <translation>Lisää suosikki</translation>
    </message>
    <message>
        <source>HotLinks</source>
        <translation>Pikalinkit</translation>
    </message>
    <message>
        <source>BrightnessAdjust</source>
        <translation>Kirkkauden säätö</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>Talous</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Yhteisö</translation>
    </message>
    <message>
        <source>AudioRewind</source>
        <translation>Kelaa taaksepäin</translation>
    </message>
    <message>
        <source>BackForward</source>
        <translation>Takaisin/eteenpäin</translation>
    </message>
    <message>
        <source>ApplicationLeft</source>
        <translation>Sovellus vasemmalle</translation>
    </message>
    <message>
        <source>ApplicationRight</source>
        <translation>Sovellus oikealle</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Kirja</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Laskin</translation>
    </message>
    <message>
        <source>ToDoList</source>
        <translation>Tehtävälista</translation>
    </message>
    <message>
        <source>ClearGrab</source>
        <translation>Vapauta kaappaus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Näyttö</translation>
    </message>
    <message>
        <source>DOS</source>
        <translation>DOS</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Asiakirjat</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Resurssienhallinta</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Peli</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Siirry</translation>
    </message>
    <message>
        <source>iTouch</source>
        <translation>iTouch</translation>
    </message>
    <message>
        <source>LogOff</source>
        <translation>Kirjaudu ulos</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>Markkinat</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Kokous</translation>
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
        <translation>Omat sivustot</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Uutiset</translation>
    </message>
    <message>
        <source>OfficeHome</source>
        <translation>Office-aloitussivu</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Valinta</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Puhelin</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalenteri</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Vastaa</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Lataa uudelleen</translation>
    </message>
    <message>
        <source>RotateWindows</source>
        <translation>Kierrä ikkunoita</translation>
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
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Oikoluku</translation>
    </message>
    <message>
        <source>SplitScreen</source>
        <translation>Jaettu näyttö</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Tuki</translation>
    </message>
    <message>
        <source>TaskPane</source>
        <translation>Tehtäväruutu</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Pääte</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Työkalut</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Matkat</translation>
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
        <translation>Siirto</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>Lähennä</translation>
    </message>
    <message>
        <source>ZoomOut</source>
        <translation>Loitonna</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Poissa</translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation>Pikaviestin</translation>
    </message>
    <message>
        <source>WebCam</source>
        <translation>Verkkokamera</translation>
    </message>
    <message>
        <source>MailForward</source>
        <translation>Välitä</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Kuvat</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musiikki</translation>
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
        <translation>Kelaa eteenpäin</translation>
    </message>
    <message>
        <source>AudioRepeat</source>
        <translation>Uudelleentoisto</translation>
    </message>
    <message>
        <source>AudioRandomPlay</source>
        <translation>Satunnaistoisto</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Tekstitys</translation>
    </message>
    <message>
        <source>AudioCycleTrack</source>
        <translation>Vaihda ääniraitaa</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Horrostila</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Näkymä</translation>
    </message>
    <message>
        <source>TopMenu</source>
        <translation>Päävalikko</translation>
    </message>
    <message>
        <source>PowerDown</source>
        <translation>Virta pois</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>ContrastAdjust</source>
        <translation>Kontrastin säätö</translation>
    </message>
    <message>
        <source>LaunchG</source>
        <translation>Käynnistä G</translation>
    </message>
    <message>
        <source>LaunchH</source>
        <translation>Käynnistä H</translation>
    </message>
    <message>
        <source>TouchpadToggle</source>
        <translation>Kosketuslevy päälle/pois</translation>
    </message>
    <message>
        <source>TouchpadOn</source>
        <translation>Kosketuslevy päälle</translation>
    </message>
    <message>
        <source>TouchpadOff</source>
        <translation>Kosketuslevy pois</translation>
    </message>
    <message>
        <source>MicMute</source>
        <translation>Mikrofonin mykistys</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vihreä</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Keltainen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message>
        <source>ChannelUp</source>
        <translation>Seuraava kanava</translation>
    </message>
    <message>
        <source>ChannelDown</source>
        <translation>Edellinen kanava</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Ohjelmaopas</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>MicVolumeUp</source>
        <translation>Mikrofoni kovemmalle</translation>
    </message>
    <message>
        <source>MicVolumeDown</source>
        <translation>Mikrofoni hiljemmalle</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Etsi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>MediaLast</source>
        <translation>Viimeisin media</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Valitse</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Tulostin</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Suorita</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Lepotila</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Toista</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomaus</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Context1</source>
        <translation>Konteksti 1</translation>
    </message>
    <message>
        <source>Context2</source>
        <translation>Konteksti 2</translation>
    </message>
    <message>
        <source>Context3</source>
        <translation>Konteksti 3</translation>
    </message>
    <message>
        <source>Context4</source>
        <translation>Konteksti 4</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Soita</translation>
    </message>
    <message>
        <source>Hangup</source>
        <translation>Lopeta puhelu</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Käännä</translation>
    </message>
    <message>
        <source>ToggleCallHangup</source>
        <translation>Soita/lopeta puhelu</translation>
    </message>
    <message>
        <source>VoiceDial</source>
        <translation>Äänivalinta</translation>
    </message>
    <message>
        <source>LastNumberRedial</source>
        <translation>Soita uudelleen</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>CameraFocus</source>
        <translation>Tarkennus</translation>
    </message>
</context>
<context>
    <name>KeyRows</name>
    <message>
        <source>Pick a character for %1</source>
        <translation>Valitse merkki: %1</translation>
    </message>
    <message>
        <source>Unicode characters</source>
        <translation>Unicode-merkit</translation>
    </message>
</context>
<context>
    <name>KeyWindow</name>
    <message>
        <source>Shift</source>
        <translation>Vaihto</translation>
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
        <translation>Näppäinpainallus</translation>
    </message>
</context>
<context>
    <name>KeyboardScanningMode</name>
    <message>
        <source>Scanning</source>
        <translation>Askellus</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Pitkä painallus</translation>
    </message>
</context>
<context>
    <name>KeyboardSteppingWindow</name>
    <message>
        <source>Keyboard scanning</source>
        <translation>Näppäimistön askellus</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Use English translation</source>
        <translation>Käytä ohjelmaa englanniksi</translation>
    </message>
    <message>
        <source>Use French translation</source>
        <translation>Käytä ohjelmaa ranskaksi</translation>
    </message>
    <message>
        <source>Use German translation</source>
        <translation>Käytä ohjelmaa saksaksi</translation>
    </message>
    <message>
        <source>Use Finnish translation</source>
        <translation>Käytä ohjelmaa suomeksi</translation>
    </message>
    <message>
        <source>Use Swedish translation</source>
        <translation>Käytä ohjelmaa ruotsiksi</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Uudelleenkäynnistys tarvitaan</translation>
    </message>
    <message>
        <source>Language change requires the application to be restarted. Shut down now?</source>
        <translation>Kieli vaihtuu, kun ohjelma käynnistetään uudelleen. Suljetaanko ohjelma nyt?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
</context>
<context>
    <name>LanguageRows</name>
    <message>
        <source>Used layout</source>
        <translation>Asettelu</translation>
    </message>
</context>
<context>
    <name>LanguageSelectRow</name>
    <message>
        <source>Used language</source>
        <translation>Kieli</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Englanti</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Suomi</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Saksa</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Ranska</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Ruotsi</translation>
    </message>
</context>
<context>
    <name>LayoutChooser</name>
    <message>
        <source>Layout</source>
        <translation>Asettelu</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Vaihda</translation>
    </message>
    <message>
        <source>Choose, copy or edit keyboard layouts</source>
        <translation>Valitse, kopioi tai muokkaa näppäimistöasetteluja</translation>
    </message>
</context>
<context>
    <name>LayoutEditor</name>
    <message>
        <source>Layout editting</source>
        <translation>Asettelun muokkaus</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Poistetaanko?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove item?</source>
        <translation>Poistetaanko kohde?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridAppendItem</name>
    <message>
        <source>Add item</source>
        <translation>Lisää kohde</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridGroupItem</name>
    <message>
        <source>Upper text</source>
        <translation>Ylempi teksti</translation>
    </message>
    <message>
        <source>Lower text</source>
        <translation>Alempi teksti</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridImageItem</name>
    <message>
        <source>Image</source>
        <translation>Kuva</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridItemContainer</name>
    <message>
        <source>Move %1 back</source>
        <translation>Siirrä %1 taaksepäin</translation>
    </message>
    <message>
        <source>Move %1 forward</source>
        <translation>Siirrä %1 eteenpäin</translation>
    </message>
    <message>
        <source>Add an item before %1</source>
        <translation>Lisää kohde ennen kohdetta %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Poista %1</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridPage</name>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
</context>
<context>
    <name>LayoutEditorGridTextItem</name>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
</context>
<context>
    <name>LayoutEditorList</name>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Poista %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Kopioi %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Muokkaa: %1</translation>
    </message>
</context>
<context>
    <name>LayoutEditorUnicodeTable</name>
    <message>
        <source>Unicode block</source>
        <translation>Unicode-lohko</translation>
    </message>
</context>
<context>
    <name>LayoutsConfiguration</name>
    <message>
        <source>Copy</source>
        <translation>kopio</translation>
    </message>
</context>
<context>
    <name>ListedTarget</name>
    <message>
        <source>Send signal</source>
        <translation>Lähetä signaali</translation>
    </message>
</context>
<context>
    <name>LiveDeviceRows</name>
    <message>
        <source>Device</source>
        <translation>Laite</translation>
    </message>
    <message>
        <source>Device set up in TelldusLive</source>
        <translation>TelldusLivessä määritetty laite</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>The settings could not be saved. Check that there is room on the disk.</source>
        <translation>Asetuksia ei voitu tallentaa. Tarkista, että levyllä on tilaa.</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Sulje tallentamatta</translation>
    </message>
</context>
<context>
    <name>ManualTest</name>
    <message>
        <source>Bounds</source>
        <translation>Rajat</translation>
    </message>
    <message>
        <source>Upper and lower bounds for accepted varianse. Tighter bounds mean more selective noie detection.</source>
        <translation>Hyväksyttävän varianssin ylä- ja alaraja. Mitä tiukemmat rajat, sitä valikoivampi tunnistus.</translation>
    </message>
    <message>
        <source>Lower bound</source>
        <translation>Alaraja</translation>
    </message>
    <message>
        <source>Upper bound</source>
        <translation>Yläraja</translation>
    </message>
    <message>
        <source>Dist. cutoff</source>
        <translation>Jakauman raja</translation>
    </message>
    <message>
        <source>Percentage of data that is allowed to be on single center in model. Lower is usually beter.</source>
        <translation>Kuinka monta prosenttia datasta saa osua mallin yhteen keskukseen. Pienempi on yleensä parempi.</translation>
    </message>
    <message>
        <source>variance: </source>
        <translation>Varianssi: </translation>
    </message>
    <message>
        <source>Top center: </source>
        <translation>Suurin keskus: </translation>
    </message>
    <message>
        <source>Passes test: </source>
        <translation>Läpäisee testin: </translation>
    </message>
    <message>
        <source>Passes variance: </source>
        <translation>Varianssi kelpaa: </translation>
    </message>
    <message>
        <source>Has data: </source>
        <translation>Dataa saatu: </translation>
    </message>
    <message>
        <source>Passes top center: </source>
        <translation>Suurin keskus kelpaa: </translation>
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
        <translation>Ohjauskomennot</translation>
    </message>
    <message>
        <source>Commands for switch itself</source>
        <translation>Ohjelmaa itseään ohjaavat komennot</translation>
    </message>
    <message>
        <source>Pause noise switch</source>
        <translation>Keskeytä äänikytkin</translation>
    </message>
    <message>
        <source>Resume using noise switch</source>
        <translation>Jatka äänikytkimen käyttöä</translation>
    </message>
    <message>
        <source>Resume input listening</source>
        <translation>Jatka syötteiden kuuntelua</translation>
    </message>
    <message>
        <source>Pause input listening</source>
        <translation>Keskeytä syötteiden kuuntelu</translation>
    </message>
    <message>
        <source>Mute program audio</source>
        <translation>Mykistä ohjelman äänet</translation>
    </message>
    <message>
        <source>Unmute program audio</source>
        <translation>Palauta ohjelman äänet</translation>
    </message>
    <message>
        <source>Put auto clicker to sleep</source>
        <translation>Autoklikkaus lepotilaan</translation>
    </message>
    <message>
        <source>Wake auto clicker</source>
        <translation>Herätä autoklikkaus</translation>
    </message>
    <message>
        <source>Center mouse</source>
        <translation>Keskitä osoitin</translation>
    </message>
    <message>
        <source>Use this</source>
        <translation>Käytä tätä</translation>
    </message>
</context>
<context>
    <name>MouseActivators</name>
    <message>
        <source>Listen left mouse button</source>
        <translation>Kuuntele hiiren vasenta painiketta</translation>
    </message>
    <message>
        <source>Listen middle mouse button</source>
        <translation>Kuuntele hiiren keskipainiketta</translation>
    </message>
    <message>
        <source>Listen right mouse button</source>
        <translation>Kuuntele hiiren oikeaa painiketta</translation>
    </message>
</context>
<context>
    <name>MouseActuatorPanel</name>
    <message>
        <source>Mouse</source>
        <translation>Hiiri</translation>
    </message>
</context>
<context>
    <name>MouseGrids</name>
    <message>
        <source>Button click</source>
        <translation>Klikkaus</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Ylös</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rulla</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Vasemmalle</translation>
    </message>
    <message>
        <source>Additional functions</source>
        <translation>Lisätoiminnot</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Oikealle</translation>
    </message>
    <message>
        <source>Clickable objects</source>
        <translation>Klikattavat kohteet</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Alas</translation>
    </message>
    <message>
        <source>Window under cursor</source>
        <translation>Ikkuna osoittimen alla</translation>
    </message>
    <message>
        <source>Single left click</source>
        <translation>Vasen klikkaus</translation>
    </message>
    <message>
        <source>Double left click</source>
        <translation>Tuplaklikkaus</translation>
    </message>
    <message>
        <source>Single right click</source>
        <translation>Oikea klikkaus</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Keskiklikkaus</translation>
    </message>
    <message>
        <source>Press and hold</source>
        <translation>Pidä pohjassa</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Eteenpäin</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>Toggle desktop</source>
        <translation>Näytä työpöytä</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>Tuo eteen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Pienennä</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Suurenna</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Release button</source>
        <translation>Vapauta painike</translation>
    </message>
</context>
<context>
    <name>MouseScanningMode</name>
    <message>
        <source>Scanning</source>
        <translation>Askellus</translation>
    </message>
    <message>
        <source>Fast speed</source>
        <translation>Täysi nopeus</translation>
    </message>
    <message>
        <source>p/s</source>
        <translation>px/s</translation>
    </message>
    <message>
        <source>Full speed of the pointer</source>
        <translation>Osoittimen täysi nopeus</translation>
    </message>
    <message>
        <source>Slow speed</source>
        <translation>Hidas nopeus</translation>
    </message>
    <message>
        <source>Speed of the pointer at the start of a move, and after a press at full speed</source>
        <translation>Osoittimen nopeus liikkeen alussa ja täydessä vauhdissa tehdyn painalluksen jälkeen</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Kiihtyvyys</translation>
    </message>
    <message>
        <source>How quickly the pointer reaches its full speed</source>
        <translation>Kuinka pian osoitin saavuttaa täyden nopeutensa</translation>
    </message>
    <message>
        <source>Wheel delay</source>
        <translation>Rullan viive</translation>
    </message>
    <message>
        <source>Time between two notches of the wheel</source>
        <translation>Aika rullan kahden pykälän välillä</translation>
    </message>
</context>
<context>
    <name>MouseSteppingWindow</name>
    <message>
        <source>Mouse scanning</source>
        <translation>Hiiren askellus</translation>
    </message>
</context>
<context>
    <name>MoveMode</name>
    <message>
        <source>Move</source>
        <translation>Siirto</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vaakasuunta</translation>
    </message>
    <message>
        <source>Pixels to the right with each press</source>
        <translation>Pikseliä oikealle joka painalluksella</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pystysuunta</translation>
    </message>
    <message>
        <source>Pixels upwards with each press</source>
        <translation>Pikseliä ylöspäin joka painalluksella</translation>
    </message>
</context>
<context>
    <name>NewTargetRow</name>
    <message>
        <source>New device</source>
        <translation>Uusi laite</translation>
    </message>
    <message>
        <source>Type a name for the device</source>
        <translation>Kirjoita laitteelle nimi</translation>
    </message>
    <message>
        <source>Name of the device</source>
        <translation>Laitteen nimi</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Laitetyyppi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
</context>
<context>
    <name>NoiseActivators</name>
    <message>
        <source>No noise models. Train one in the noise recognition settings.</source>
        <translation>Ei äänimalleja. Opeta malli äänentunnistuksen asetuksissa.</translation>
    </message>
</context>
<context>
    <name>NoisePage</name>
    <message>
        <source>Noise recognition</source>
        <translation>Äänentunnistus</translation>
    </message>
    <message>
        <source>Unable to use noise recognition. Check that microphone exists.</source>
        <translation>Äänentunnistusta ei voi käyttää. Tarkista, että mikrofoni on kytketty.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Herkkyys</translation>
    </message>
    <message>
        <source>Noise sensitivity for starting detection</source>
        <translation>Kuinka herkästi ääni käynnistää tunnistuksen</translation>
    </message>
    <message>
        <source>very high</source>
        <translation>hyvin suuri</translation>
    </message>
    <message>
        <source>high</source>
        <translation>suuri</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>keskitaso</translation>
    </message>
    <message>
        <source>low</source>
        <translation>pieni</translation>
    </message>
    <message>
        <source>Noise timeout</source>
        <translation>Äänen enimmäiskesto</translation>
    </message>
    <message>
        <source>Maximum length of one noise recording in recognition</source>
        <translation>Yhden tunnistettavan äänen enimmäiskesto</translation>
    </message>
    <message>
        <source>Use failed recognition sound</source>
        <translation>Äänimerkki, jos tunnistus epäonnistuu</translation>
    </message>
    <message>
        <source>Play failure sound when a noise isn&apos;t recognised</source>
        <translation>Toista äänimerkki, kun ääntä ei tunnisteta</translation>
    </message>
    <message>
        <source>Available models</source>
        <translation>Äänimallit</translation>
    </message>
    <message>
        <source>Remove model</source>
        <translation>Poista malli</translation>
    </message>
    <message>
        <source>Remove selected noise model</source>
        <translation>Poista valittu äänimalli</translation>
    </message>
    <message>
        <source>Mode: </source>
        <translation>Tila: </translation>
    </message>
    <message>
        <source>Don&apos;t use</source>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>Don&apos;t use noise recognition</source>
        <translation>Älä käytä äänentunnistusta</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Detect noise and activate buttons</source>
        <translation>Tunnista äänet ja aktivoi painikkeet</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testaus</translation>
    </message>
    <message>
        <source>Test noise models</source>
        <translation>Testaa äänimalleja</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Opetus</translation>
    </message>
    <message>
        <source>Train new noise model</source>
        <translation>Opeta uusi äänimalli</translation>
    </message>
    <message>
        <source>Test mode: </source>
        <translation>Testaustapa: </translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Perform automated calibration of noise model</source>
        <translation>Kalibroi äänimalli automaattisesti</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Käsin</translation>
    </message>
    <message>
        <source>Perform manual calibration of noise model</source>
        <translation>Kalibroi äänimalli käsin</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Äänitetään</translation>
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
        <translation>Kohteiden haun asetukset</translation>
    </message>
    <message>
        <source>Object Delay</source>
        <translation>Kohteen viive</translation>
    </message>
    <message>
        <source>First step delay</source>
        <translation>Ensiaskeleen viive</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Toistot</translation>
    </message>
    <message>
        <source>Instant mouse move</source>
        <translation>Siirrä osoitin heti</translation>
    </message>
    <message>
        <source>transit speed</source>
        <translation>Siirtymisnopeus</translation>
    </message>
    <message>
        <source>p/s</source>
        <translation>px/s</translation>
    </message>
    <message>
        <source>Screen regions</source>
        <translation>Näytön alueet</translation>
    </message>
    <message>
        <source>Pointer radius</source>
        <translation>Osoittimen säde</translation>
    </message>
    <message>
        <source>p</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Pointer transparency</source>
        <translation>Osoittimen läpinäkyvyys</translation>
    </message>
    <message>
        <source>Pointer color</source>
        <translation>Osoittimen väri</translation>
    </message>
    <message>
        <source>Brdr. width</source>
        <translation>Reunan leveys</translation>
    </message>
    <message>
        <source>brdr. color</source>
        <translation>Reunan väri</translation>
    </message>
</context>
<context>
    <name>Offline433Rows</name>
    <message>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>Type of the receiving device</source>
        <translation>Vastaanottavan laitteen tyyppi</translation>
    </message>
    <message>
        <source>Code switch</source>
        <translation>Koodikytkin</translation>
    </message>
    <message>
        <source>Selflearning switch</source>
        <translation>Oppiva kytkin</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Ovikello</translation>
    </message>
    <message>
        <source>House code</source>
        <translation>Talokoodi</translation>
    </message>
    <message>
        <source>Unit C.</source>
        <translation>Laitekoodi</translation>
    </message>
    <message>
        <source>Unitcode of the signal</source>
        <translation>Signaalin laitekoodi</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Talo</translation>
    </message>
    <message>
        <source>Key code of the signal</source>
        <translation>Signaalin näppäinkoodi</translation>
    </message>
</context>
<context>
    <name>PhraseDraft</name>
    <message>
        <source>no valid translation</source>
        <translation>ei käännöstä</translation>
    </message>
    <message>
        <source>Enter text here</source>
        <translation>Kirjoita teksti tähän</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Phrase editor</source>
        <translation>Lauseiden muokkaus</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Ryhmät</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Siirrä ylös</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Siirrä alas</translation>
    </message>
    <message>
        <source>Clear image</source>
        <translation>Poista kuva</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Lauseet</translation>
    </message>
    <message>
        <source>add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>set categories</source>
        <translation>Valitse ryhmät</translation>
    </message>
    <message>
        <source>Remove from category</source>
        <translation>Poista ryhmästä</translation>
    </message>
    <message>
        <source>The phrases could not be saved.</source>
        <translation>Lauseita ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>PointerPage</name>
    <message>
        <source>Pointer image</source>
        <translation>Osoittimen kuva</translation>
    </message>
    <message>
        <source>Use a pointer</source>
        <translation>Käytä suurta osoitinta</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Väri </translation>
    </message>
    <message>
        <source>Animate</source>
        <translation>Animoi</translation>
    </message>
    <message>
        <source>Animation size</source>
        <translation>Animaation koko</translation>
    </message>
    <message>
        <source>Animation delay</source>
        <translation>Animaation viive</translation>
    </message>
    <message>
        <source>Pointer guidelines</source>
        <translation>Osoittimen apuviivat</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei koskaan</translation>
    </message>
    <message>
        <source>Switch moving</source>
        <translation>Painikkeella siirrettäessä</translation>
    </message>
    <message>
        <source>moving</source>
        <translation>Liikkuessa</translation>
    </message>
    <message>
        <source>always</source>
        <translation>Aina</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Viivan paksuus</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Läpinäkyvyys</translation>
    </message>
</context>
<context>
    <name>PressFeedback</name>
    <message>
        <source>Typewriter</source>
        <translation>Kirjoituskone</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Ontto</translation>
    </message>
</context>
<context>
    <name>ProgramSettingsPage</name>
    <message>
        <source>User interface language</source>
        <translation>Käyttöliittymän kieli</translation>
    </message>
    <message>
        <source>Application launching</source>
        <translation>Ohjelman käynnistys</translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation>Käynnistä Windowsin mukana</translation>
    </message>
    <message>
        <source>Launch Sorvane Switch on windows startup</source>
        <translation>Käynnistä Sorvane Switch, kun Windows käynnistyy</translation>
    </message>
    <message>
        <source>Launch minimized</source>
        <translation>Käynnistä pienennettynä</translation>
    </message>
    <message>
        <source>Launch Sorvane Switch minimized</source>
        <translation>Käynnistä Sorvane Switch pienennettynä</translation>
    </message>
    <message>
        <source>Launch full screen</source>
        <translation>Käynnistä koko näytön tilassa</translation>
    </message>
    <message>
        <source>Launch Sorvane Switch in fullscreen mode</source>
        <translation>Käynnistä Sorvane Switch koko näytön tilassa</translation>
    </message>
    <message>
        <source>Save options</source>
        <translation>Tallennus</translation>
    </message>
    <message>
        <source>Program version: %1</source>
        <translation>Ohjelman versio: %1</translation>
    </message>
</context>
<context>
    <name>RadioRows</name>
    <message>
        <source>Position</source>
        <translation>Paikka</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Näppäin</translation>
    </message>
    <message>
        <source>Key code of the signal</source>
        <translation>Signaalin näppäinkoodi</translation>
    </message>
</context>
<context>
    <name>ReceiverPortRow</name>
    <message>
        <source>Used COM: </source>
        <translation>COM-portti: </translation>
    </message>
    <message>
        <source>COM port of used Eldat Easywave USB stick</source>
        <translation>Käytettävän Eldat Easywave -USB-tikun COM-portti</translation>
    </message>
</context>
<context>
    <name>RecordingButtons</name>
    <message>
        <source>Start</source>
        <translation>Aloita</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Aloita äänitys</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Lopeta äänitys</translation>
    </message>
</context>
<context>
    <name>RowScanner</name>
    <message>
        <source>row</source>
        <translation>rivi</translation>
    </message>
</context>
<context>
    <name>SaveOptions</name>
    <message>
        <source>Made backup with name:&lt;br&gt;</source>
        <translation>Varmuuskopio tehtiin nimellä:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Failed to make backup</source>
        <translation>Varmuuskopiointi epäonnistui</translation>
    </message>
    <message>
        <source>Open save folder</source>
        <translation>Avaa tallennuskansio</translation>
    </message>
    <message>
        <source>Open data save location</source>
        <translation>Avaa kansio, johon tiedot tallennetaan</translation>
    </message>
    <message>
        <source>Make backup</source>
        <translation>Tee varmuuskopio</translation>
    </message>
    <message>
        <source>Make backup of current settings</source>
        <translation>Tee varmuuskopio nykyisistä asetuksista</translation>
    </message>
    <message>
        <source>This will cause program to shut down</source>
        <translation>Ohjelma sulkeutuu tämän jälkeen</translation>
    </message>
    <message>
        <source>Load backup</source>
        <translation>Palauta varmuuskopio</translation>
    </message>
    <message>
        <source>Load settings from backup file</source>
        <translation>Lataa asetukset varmuuskopiosta</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Tallentamattomia muutoksia</translation>
    </message>
    <message>
        <source>There are unsaved changes in settings. Save them?
 You have %1 seconds to decide</source>
        <translation>Asetuksissa on tallentamattomia muutoksia. Tallennetaanko ne?
Aikaa päättää: %1 s</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Hylkää</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>SavingScreen</name>
    <message>
        <source>Saving vocabulary</source>
        <translation>Tallennetaan sanastoa</translation>
    </message>
</context>
<context>
    <name>ScanningRows</name>
    <message>
        <source>Scanning</source>
        <translation>Askellus</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Viive</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Aloitusviive</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Toistot</translation>
    </message>
    <message>
        <source>Repress time</source>
        <translation>Uusintapainalluksen aika</translation>
    </message>
    <message>
        <source>Long press time</source>
        <translation>Pitkän painalluksen aika</translation>
    </message>
</context>
<context>
    <name>ScanningSettings</name>
    <message>
        <source>Font size</source>
        <translation>Fonttikoko</translation>
    </message>
    <message>
        <source>points</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Viive</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Aloitusviive</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Toistot</translation>
    </message>
</context>
<context>
    <name>SettingsPages</name>
    <message>
        <source>Program settings</source>
        <translation>Ohjelma</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Puhe</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Osoitin</translation>
    </message>
    <message>
        <source>Auto clicker</source>
        <translation>Autoklikkaus</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Painikkeet</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Värit</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>Environment control</source>
        <translation>Ympäristönhallinta</translation>
    </message>
    <message>
        <source>Noise recognition</source>
        <translation>Äänentunnistus</translation>
    </message>
</context>
<context>
    <name>SingleKeyMode</name>
    <message>
        <source>Key</source>
        <translation>Näppäin</translation>
    </message>
    <message>
        <source>Keypress to send.</source>
        <translation>Lähetettävä näppäinpainallus.</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Vaihto</translation>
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
        <translation>Näytä näppäimen tietoikkuna</translation>
    </message>
    <message>
        <source>Key information popup grabs focus</source>
        <translation>Tietoikkuna ottaa kohdistuksen</translation>
    </message>
</context>
<context>
    <name>SpeechPage</name>
    <message>
        <source>Voice</source>
        <translation>Ääni</translation>
    </message>
    <message>
        <source>Program voice</source>
        <translation>Ohjelman ääni</translation>
    </message>
    <message>
        <source>Voice used by the Switch</source>
        <translation>Ääni, jolla ohjelma puhuu</translation>
    </message>
    <message>
        <source>Volume level for program voice</source>
        <translation>Ohjelman äänen voimakkuus</translation>
    </message>
    <message>
        <source>User voice</source>
        <translation>Käyttäjän ääni</translation>
    </message>
    <message>
        <source>Voice of the user</source>
        <translation>Ääni, jolla käyttäjä puhuu</translation>
    </message>
    <message>
        <source>Volume level for user voice</source>
        <translation>Käyttäjän äänen voimakkuus</translation>
    </message>
    <message>
        <source>Speak when scanning</source>
        <translation>Puhe askelluksen aikana</translation>
    </message>
    <message>
        <source>Speak on shortcut scanning</source>
        <translation>Puhu pikakuvakkeita askellettaessa</translation>
    </message>
    <message>
        <source>Speak shortcut name on scanning</source>
        <translation>Puhu pikakuvakkeen nimi askellettaessa</translation>
    </message>
    <message>
        <source>Speak on device scanning</source>
        <translation>Puhu laitteita askellettaessa</translation>
    </message>
    <message>
        <source>Speak device name on scanning</source>
        <translation>Puhu laitteen nimi askellettaessa</translation>
    </message>
    <message>
        <source>Speak on all-in-one scanning</source>
        <translation>Puhu Kaikki yhdessä -askelluksessa</translation>
    </message>
    <message>
        <source>Speak target function name in all-in-one scanning</source>
        <translation>Puhu toiminnon nimi Kaikki yhdessä -askelluksessa</translation>
    </message>
    <message>
        <source>Speak on meta scanning</source>
        <translation>Puhu ohjauskomentoja askellettaessa</translation>
    </message>
    <message>
        <source>Speak target function name in meta scanning</source>
        <translation>Puhu ohjauskomennon nimi askellettaessa</translation>
    </message>
    <message>
        <source>Speak on hot key scanning</source>
        <translation>Puhu pikanäppäimiä askellettaessa</translation>
    </message>
    <message>
        <source>Speak hotkey name on scanning</source>
        <translation>Puhu pikanäppäimen nimi askellettaessa</translation>
    </message>
    <message>
        <source>Speak on mouse scanning</source>
        <translation>Puhu hiirtä askellettaessa</translation>
    </message>
    <message>
        <source>Speak item name on mouse scanning</source>
        <translation>Puhu kohteen nimi hiirtä askellettaessa</translation>
    </message>
    <message>
        <source>Speak on keyboard scanning</source>
        <translation>Puhu näppäimistöä askellettaessa</translation>
    </message>
    <message>
        <source>Speak item name on keyboard scannig</source>
        <translation>Puhu kohteen nimi näppäimistöä askellettaessa</translation>
    </message>
    <message>
        <source>Speak on text scanning</source>
        <translation>Puhu tekstejä askellettaessa</translation>
    </message>
    <message>
        <source>Speak item name on text scanning</source>
        <translation>Puhu kohteen nimi tekstejä askellettaessa</translation>
    </message>
    <message>
        <source>Speech in fullscreen mode</source>
        <translation>Puhe koko näytön tilassa</translation>
    </message>
    <message>
        <source>Speak button name on selection</source>
        <translation>Puhu painikkeen nimi valittaessa</translation>
    </message>
    <message>
        <source>Speak button name when it is selected</source>
        <translation>Puhu painikkeen nimi, kun se valitaan</translation>
    </message>
    <message>
        <source>Speak on scanning</source>
        <translation>Puhu askellettaessa</translation>
    </message>
    <message>
        <source>Speak button name on scanning</source>
        <translation>Puhu painikkeen nimi askellettaessa</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Program version</source>
        <translation>Ohjelman versio</translation>
    </message>
</context>
<context>
    <name>StepProgress</name>
    <message>
        <source>Scanning step</source>
        <translation>Askel</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>Sound files (*.wav *.mp3)</source>
        <translation>Äänitiedostot (*.wav *.mp3)</translation>
    </message>
    <message>
        <source>Backup file (*.swbk)</source>
        <translation>Varmuuskopio (*.swbk)</translation>
    </message>
</context>
<context>
    <name>SwitchPanel</name>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Painikkeet</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Tallenna muutokset</translation>
    </message>
</context>
<context>
    <name>TabletPointerWindow</name>
    <message>
        <source>Pointer overlay</source>
        <translation>Osoittimen apukerros</translation>
    </message>
</context>
<context>
    <name>TargetActions</name>
    <message>
        <source>Use this</source>
        <translation>Käytä tätä</translation>
    </message>
    <message>
        <source>Clear picture</source>
        <translation>Poista kuva</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
</context>
<context>
    <name>TargetEditor</name>
    <message>
        <source>On</source>
        <translation>Päälle</translation>
    </message>
    <message>
        <source>Send an ON signal</source>
        <translation>Lähetä päälle-signaali</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>Send an OFF signal</source>
        <translation>Lähetä pois-signaali</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Ovikello</translation>
    </message>
    <message>
        <source>Send a BELL signal</source>
        <translation>Lähetä ovikellosignaali</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Opeta</translation>
    </message>
    <message>
        <source>Send a LEARN signal</source>
        <translation>Lähetä opetussignaali</translation>
    </message>
    <message>
        <source>Name of the device</source>
        <translation>Laitteen nimi</translation>
    </message>
    <message>
        <source>Remove device?</source>
        <translation>Poistetaanko laite?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Poista laite</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Toistokerrat</translation>
    </message>
    <message>
        <source>How many times the command is send</source>
        <translation>Montako kertaa komento lähetetään</translation>
    </message>
    <message>
        <source>Cycle period</source>
        <translation>Toistoväli</translation>
    </message>
    <message>
        <source>Time between to commands if more than one cycle</source>
        <translation>Komentojen väli, kun toistokertoja on useita</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Toiminnot</translation>
    </message>
</context>
<context>
    <name>TellstickAuthenticationDialog</name>
    <message>
        <source>Authenticate Tellstick %1</source>
        <translation>Valtuuta Tellstick %1</translation>
    </message>
    <message>
        <source>Authentication needed at:</source>
        <translation>Valtuutus tehdään osoitteessa:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Select One year, Auto renew acces and press Authorize.&lt;br&gt;When done, press Ok button below</source>
        <translation>Valitse ”One year” ja ”Auto renew access” ja paina ”Authorize”.&lt;br&gt;Paina lopuksi alla olevaa OK-painiketta</translation>
    </message>
</context>
<context>
    <name>TextActuatorPanel</name>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Puhu</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Kirjoita</translation>
    </message>
    <message>
        <source>Type a new text</source>
        <translation>Kirjoita uusi teksti</translation>
    </message>
    <message>
        <source>End with enter</source>
        <translation>Lopuksi Enter</translation>
    </message>
    <message>
        <source>Add text to scanning list</source>
        <translation>Lisää teksti askellusluetteloon</translation>
    </message>
</context>
<context>
    <name>TextStepDialog</name>
    <message>
        <source>Text strings</source>
        <translation>Tekstit</translation>
    </message>
</context>
<context>
    <name>ThemeBox</name>
    <message>
        <source>Light</source>
        <translation>Vaalea</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tumma</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsoli</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Oma</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>How long scanning stays on each item</source>
        <translation>Kuinka kauan askellus pysyy kussakin kohteessa</translation>
    </message>
    <message>
        <source>Extra time added to first item in scanning</source>
        <translation>Lisäaika askelluksen ensimmäiselle kohteelle</translation>
    </message>
    <message>
        <source>Number of times scanning repeats before closing</source>
        <translation>Montako kierrosta askelletaan ennen sulkemista</translation>
    </message>
    <message>
        <source>Font size of scanning</source>
        <translation>Askelluksen fonttikoko</translation>
    </message>
    <message>
        <source>Restore stepping settings to default</source>
        <translation>Palauta askelluksen oletusasetukset</translation>
    </message>
    <message>
        <source>How long button must be held for press to register</source>
        <translation>Kuinka kauan painiketta on painettava, jotta painallus hyväksytään</translation>
    </message>
    <message>
        <source>How long button must be held for repeat press to happen</source>
        <translation>Kuinka kauan painiketta on painettava, jotta painallus toistuu</translation>
    </message>
    <message>
        <source>Minimum time betwen two key presses. Does not affect stepping.</source>
        <translation>Lyhin aika kahden painalluksen välillä. Ei vaikuta askellukseen.</translation>
    </message>
    <message>
        <source>Select item in fullscreen on mouse press instead of mouse release</source>
        <translation>Valitse kohde koko näytön tilassa hiiren painiketta painettaessa eikä vapautettaessa</translation>
    </message>
    <message>
        <source>Use only uppercase letters in fullscreen mode</source>
        <translation>Käytä koko näytön tilassa vain isoja kirjaimia</translation>
    </message>
    <message>
        <source>Use phrase mode as starting state for fullscreen</source>
        <translation>Avaa koko näyttö lausetilassa</translation>
    </message>
    <message>
        <source>How long button has to be held to perform a long press</source>
        <translation>Kuinka kauan painiketta on painettava, jotta painallus on pitkä</translation>
    </message>
    <message>
        <source>Used key layout in fullscreen keyboard</source>
        <translation>Koko näytön näppäimistön asettelu</translation>
    </message>
    <message>
        <source>Used keyboard locale in fullscreen keyboard</source>
        <translation>Koko näytön näppäimistön kieli</translation>
    </message>
    <message>
        <source>Remove input text when it is spoken in fullscreen</source>
        <translation>Tyhjennä kirjoitettu teksti, kun se on puhuttu koko näytön tilassa</translation>
    </message>
    <message>
        <source>Time when button presses reselect last key selected</source>
        <translation>Aika, jonka kuluessa painallus valitsee edellisen näppäimen uudelleen</translation>
    </message>
    <message>
        <source>Show alarm button in fullscreen mode</source>
        <translation>Näytä hälytyspainike koko näytön tilassa</translation>
    </message>
    <message>
        <source>Require the input field to contain only the exit code to exit fullscreen or acces its options</source>
        <translation>Koko näytöstä pääsee pois ja sen asetuksiin vain, kun tekstikentässä on pelkkä poistumiskoodi</translation>
    </message>
    <message>
        <source>Used exit code</source>
        <translation>Käytettävä poistumiskoodi</translation>
    </message>
    <message>
        <source>Show button to sutdown the machine in fullscreen</source>
        <translation>Näytä koko näytön tilassa painike, joka sammuttaa tietokoneen</translation>
    </message>
    <message>
        <source>Use sound file in alarm</source>
        <translation>Käytä hälytyksessä äänitiedostoa</translation>
    </message>
    <message>
        <source>Reset used alarm sound to default</source>
        <translation>Palauta oletushälytysääni</translation>
    </message>
    <message>
        <source>Press to select a sound file used as alarm sound</source>
        <translation>Valitse hälytyksen äänitiedosto napsauttamalla</translation>
    </message>
    <message>
        <source>Play alarm sound and message on loop</source>
        <translation>Toista hälytysääntä ja viestiä jatkuvasti</translation>
    </message>
    <message>
        <source>Play alarm sound and message set amount of times</source>
        <translation>Toista hälytysääni ja viesti valitun määrän kertoja</translation>
    </message>
    <message>
        <source>Number of times alarm sound and message is played</source>
        <translation>Montako kertaa hälytysääni ja viesti toistetaan</translation>
    </message>
    <message>
        <source>Use message in alarm</source>
        <translation>Käytä hälytyksessä viestiä</translation>
    </message>
    <message>
        <source>Message spoken on alarm</source>
        <translation>Hälytyksessä puhuttava viesti</translation>
    </message>
    <message>
        <source>Should item be in scanning</source>
        <translation>Onko kohde mukana askelluksessa</translation>
    </message>
    <message>
        <source>Move this item towards begining of scanning</source>
        <translation>Siirrä kohdetta askelluksen alkua kohti</translation>
    </message>
    <message>
        <source>Move this item towards end of scanning</source>
        <translation>Siirrä kohdetta askelluksen loppua kohti</translation>
    </message>
    <message>
        <source>Press to select image for this item</source>
        <translation>Valitse kohteelle kuva napsauttamalla</translation>
    </message>
    <message>
        <source>Settings for scaning item</source>
        <translation>Askelluskohteen asetukset</translation>
    </message>
    <message>
        <source>Use shift-key modifier</source>
        <translation>Käytä vaihtonäppäintä</translation>
    </message>
    <message>
        <source>Use control-key modifier</source>
        <translation>Käytä Ctrl-näppäintä</translation>
    </message>
    <message>
        <source>Use alt-key modifier</source>
        <translation>Käytä Alt-näppäintä</translation>
    </message>
    <message>
        <source>Use winows-key modifier</source>
        <translation>Käytä Windows-näppäintä</translation>
    </message>
</context>
<context>
    <name>Training</name>
    <message>
        <source>Give new model name and press start</source>
        <translation>Anna uudelle mallille nimi ja paina Aloita</translation>
    </message>
    <message>
        <source>Model name may only contain numbers, letters and _</source>
        <translation>Mallin nimessä saa olla vain numeroita, kirjaimia ja _</translation>
    </message>
    <message>
        <source>Training in progress...</source>
        <translation>Opetus käynnissä…</translation>
    </message>
    <message>
        <source>Failed to start recording</source>
        <translation>Äänityksen aloitus epäonnistui</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nimi: </translation>
    </message>
    <message>
        <source>Name for new model. Accepts numbers, letters and _</source>
        <translation>Uuden mallin nimi. Numerot, kirjaimet ja _ kelpaavat</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>Abort noise model training</source>
        <translation>Keskeytä äänimallin opetus</translation>
    </message>
    <message>
        <source>Training session %1/%2. Wait 30sec before continuing</source>
        <translation>Opetuskerta %1/%2. Odota 30 s ennen kuin jatkat</translation>
    </message>
    <message>
        <source>Not enought noise</source>
        <translation>Liian vähän ääntä</translation>
    </message>
    <message>
        <source>Not enought silence</source>
        <translation>Liian vähän hiljaisuutta</translation>
    </message>
    <message>
        <source>The model could not be saved</source>
        <translation>Mallia ei voitu tallentaa</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Tuntematon virhe</translation>
    </message>
</context>
<context>
    <name>TransparencyError</name>
    <message>
        <source>An Aero theme must be used for this feature to work in Windows 7</source>
        <translation>Windows 7:ssä tämä ominaisuus toimii vain Aero-teeman kanssa</translation>
    </message>
    <message>
        <source>
This message will close in 10 seconds</source>
        <translation>
Tämä ilmoitus sulkeutuu 10 sekunnin kuluttua</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
</context>
<context>
    <name>TransparencyWarning</name>
    <message>
        <source>Why is this unavailable?</source>
        <translation>Miksi tämä ei ole käytettävissä?</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>Hello</source>
        <translation>Hei</translation>
    </message>
</context>
<context>
    <name>VoiceRows</name>
    <message>
        <source>Volume</source>
        <translation>Voimakkuus</translation>
    </message>
</context>
<context>
    <name>WakeupWindow</name>
    <message>
        <source>Wakeup icon</source>
        <translation>Herätyskuvake</translation>
    </message>
</context>
<context>
    <name>ZWaveBoxRows</name>
    <message>
        <source>Connection test</source>
        <translation>Yhteystesti</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Lähetys</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Yhdistä</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Lisää laite</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Poista laite</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Liittäminen</translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation>Irrottaminen</translation>
    </message>
    <message>
        <source>Wakeup</source>
        <translation>Herätä</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>aloitetaan</translation>
    </message>
    <message>
        <source>successful</source>
        <translation>onnistui</translation>
    </message>
    <message>
        <source>failed, timeout</source>
        <translation>epäonnistui, aika loppui</translation>
    </message>
    <message>
        <source>failed, group was full</source>
        <translation>epäonnistui, ryhmä on täynnä</translation>
    </message>
    <message>
        <source>failed, nothing detected</source>
        <translation>epäonnistui, mitään ei havaittu</translation>
    </message>
    <message>
        <source>failed, no connection</source>
        <translation>epäonnistui, ei yhteyttä</translation>
    </message>
    <message>
        <source>failed, unknown command</source>
        <translation>epäonnistui, tuntematon komento</translation>
    </message>
    <message>
        <source>failed, I/O error</source>
        <translation>epäonnistui, tiedonsiirtovirhe</translation>
    </message>
    <message>
        <source>failed, not valid target group</source>
        <translation>epäonnistui, kohderyhmä ei kelpaa</translation>
    </message>
    <message>
        <source>Unknown command ID, </source>
        <translation>Tuntematon komentotunnus, </translation>
    </message>
    <message>
        <source>Used port</source>
        <translation>Portti</translation>
    </message>
    <message>
        <source>Seeking transmiters. %1 tests remaining</source>
        <translation>Etsitään lähettimiä. Testejä jäljellä: %1</translation>
    </message>
    <message>
        <source>Include ZCB</source>
        <translation>Liitä ZCB</translation>
    </message>
    <message>
        <source>Exclude ZCB</source>
        <translation>Irrota ZCB</translation>
    </message>
    <message>
        <source>Target group</source>
        <translation>Kohderyhmä</translation>
    </message>
    <message>
        <source>Clear group</source>
        <translation>Tyhjennä ryhmä</translation>
    </message>
    <message>
        <source>Time remaining %1</source>
        <translation>Aikaa jäljellä %1</translation>
    </message>
</context>
<context>
    <name>ZWaveRows</name>
    <message>
        <source>Send mode: </source>
        <translation>Lähetystapa: </translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Assosiaatio</translation>
    </message>
    <message>
        <source>Use direct associations</source>
        <translation>Käytä suoria assosiaatioita</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Tilanne</translation>
    </message>
    <message>
        <source>Set scene</source>
        <translation>Aseta tilanne</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ryhmä</translation>
    </message>
    <message>
        <source>Used group</source>
        <translation>Käytettävä ryhmä</translation>
    </message>
</context>
<context>
    <name>defaults</name>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
</context>
</TS>
