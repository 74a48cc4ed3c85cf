<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>QObject</name>
    <message>
        <source>%1 %2 has been downloaded and is ready to be installed.

The installation requires the use of a keyboard and mouse.

Install the update now?</source>
        <translation>%1 %2 on ladattu ja valmis asennettavaksi.

Asennus vaatii näppäimistön ja hiiren käyttöä.

Asennetaanko päivitys nyt?</translation>
    </message>
    <message>
        <source>%1 %2 software update is available.</source>
        <translation>%1 ohjelmistolle on saatavilla päivitys %2.</translation>
    </message>
    <message>
        <source>%1 encountered an unexpected problem while downloading the update.

Please check the Internet connection and try again.</source>
        <translation>%1 kohtasi ongelman ladattaessa päivitystä.

Tarkista että internetyhteys toimii ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>%1 is downloading the update. You will be notified when the download is complete and the update is ready for install.</source>
        <translation>%1 lataa päivitystä. Saat ilmoituksen kun päivitystä voidaan jatkaa.</translation>
    </message>
    <message>
        <source>%1 software update is available</source>
        <translation>%1 ohjelmistolle on saatavilla päivitys</translation>
    </message>
    <message>
        <source>%1 version %2 has been downloaded and is ready to be installed</source>
        <translation>%1 versio %2 on ladattu ja valmis asennettavaksi</translation>
    </message>
    <message>
        <source>An update is available</source>
        <translation>Päivitys saatavilla</translation>
    </message>
    <message>
        <source>Velmora Software Update</source>
        <translation>Velmora ohjelmistopäivitys</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Älä näytä tätä viestiä uudelleen</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>Aloita lataaminen</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Ladataan päivitystä</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>Ladataan päivitystä</translation>
    </message>
    <message>
        <source>Failed to check for updates</source>
        <translation>Päivitysten tarkistus epäonnistui</translation>
    </message>
    <message>
        <source>Failed to download the update</source>
        <translation>Päivityksen lataaminen epäonnistui</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Asenna</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>Päivityksiä ei löytynyt</translation>
    </message>
    <message>
        <source>Runs the check in the background and shows an icon in the system tray if an update is found. Otherwise, the program will be closed.</source>
        <translation>Suorittaa tarkistuksen taustalla ja näyttää kuvakkeen tehtäväpalkissa, jos päivitys löytyy. Muussa tapauksessa ohjelma suljetaan.</translation>
    </message>
    <message>
        <source>The latest version of %1 is installed.</source>
        <translation>%1 uusin versio on asennettu.</translation>
    </message>
    <message>
        <source>The update is ready to install</source>
        <translation>Päivitys valmiina asennettavaksi</translation>
    </message>
    <message>
        <source>Updates could not be verified because the server did not respond.

Check the network connection and try again later.</source>
        <translation>Päivityksiä ei voitu tarkistaa, koska palvelin ei vastannut.

Tarkista verkkoyhteys ja yritä myöhemmin uudelleen.</translation>
    </message>
</context>
</TS>
