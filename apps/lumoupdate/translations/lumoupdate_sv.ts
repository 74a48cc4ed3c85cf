<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>QObject</name>
    <message>
        <source>%1 %2 has been downloaded and is ready to be installed.

The installation requires the use of a keyboard and mouse.

Install the update now?</source>
        <translation>%1 %2 har laddats ner och är redo att installeras.

Installationen kräver användning av ett tangentbord och mus.

Vill du installera uppdateringen?</translation>
    </message>
    <message>
        <source>%1 %2 software update is available.</source>
        <translation>%1 %2 programuppdatering finns tillgänglig.</translation>
    </message>
    <message>
        <source>%1 encountered an unexpected problem while downloading the update.

Please check the Internet connection and try again.</source>
        <translation>%1 påträffade ett oväntat problem när du hämtar uppdateringen.

Kontrollera Internetanslutningen och försök igen.</translation>
    </message>
    <message>
        <source>%1 is downloading the update. You will be notified when the download is complete and the update is ready for install.</source>
        <translation>%1 laddar ner uppdatering. Du kommer att meddelas när uppdatering är laddat och är klar för installation.</translation>
    </message>
    <message>
        <source>%1 software update is available</source>
        <translation>%1 programuppdatering finns tillgänglig</translation>
    </message>
    <message>
        <source>%1 version %2 has been downloaded and is ready to be installed</source>
        <translation>%1 version%2 har laddats ner och är redo att installeras</translation>
    </message>
    <message>
        <source>An update is available</source>
        <translation>Uppdatering finns tillgänglig</translation>
    </message>
    <message>
        <source>Velmora Software Update</source>
        <translation>Velmora programuppdatering</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Visa inte detta meddelande igen</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>Ladda ner nu</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Laddar uppdateringen</translation>
    </message>
    <message>
        <source>Downloading update</source>
        <translation>Laddar uppdatering</translation>
    </message>
    <message>
        <source>Failed to check for updates</source>
        <translation>Misslyckades med att söka efter uppdateringar</translation>
    </message>
    <message>
        <source>Failed to download the update</source>
        <translation>Det gick inte att hämta uppdateringen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
    </message>
    <message>
        <source>No updates found</source>
        <translation>Inga uppdateringar hittades</translation>
    </message>
    <message>
        <source>Runs the check in the background and shows an icon in the system tray if an update is found. Otherwise, the program will be closed.</source>
        <translation>Kör kontrollen i bakgrunden och visar ikonen i systemfältet om uppdateringen hittas. Annars kommer programmet att stängas.</translation>
    </message>
    <message>
        <source>The latest version of %1 is installed.</source>
        <translation>Den senaste versionen av %1 är installerad.</translation>
    </message>
    <message>
        <source>The update is ready to install</source>
        <translation>Uppdateringen är redo att installeras</translation>
    </message>
    <message>
        <source>Updates could not be verified because the server did not respond.

Check the network connection and try again later.</source>
        <translation>Uppdateringar kunde inte verifieras eftersom servern inte svarade.

Kontrollera nätverksanslutningen och försök igen senare.</translation>
    </message>
</context>
</TS>
