<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="de">
<context>
    <name>Movarix</name>
    <message>
        <location filename="../../src/app/ui/FormMain.cpp" line="+250"/>
        <source>Datei</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liste drucken</source>
        <translation>&amp;Lijst afdrukken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report erstellen/ändern</source>
        <translation>&amp;Rapport maken/wijzigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import</source>
        <translation>&amp;Importeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>&amp;Exporteren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Beenden</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart</source>
        <translation>Opnieuw &amp;starten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bearbeiten</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filtern</source>
        <translation>Filt&amp;eren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter-Reset</source>
        <translation>&amp;Filter opheffen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+58"/>
        <source>Kopieren</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+57"/>
        <source>Einfügen</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Ansicht</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Toolbar sichtbar</source>
        <translation>&amp;Werkbalk zichtbaar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Einstellungen</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sprache/Language</source>
        <translation>&amp;Taal/Language</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tips</source>
        <translation>&amp;Tips</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Über</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Call the Optionsmenu....</source>
        <translation>Het optiemenu openen....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ende</source>
        <translation>Einde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dieses Programm beenden....</source>
        <translation>Dit programma afsluiten....</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Datensatz kopieren</source>
        <translation>Record kopiëren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datensatz einfügen</source>
        <translation>Record plakken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Filter aufheben...(wieder alle anzeigen)</source>
        <translation>Filter opheffen...(weer alles tonen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drucken</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eine Liste ausdrucken...</source>
        <translation>Een lijst afdrukken...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Über...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Über uns...</source>
        <translation>Over ons...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/catalogue/DvdKind.cpp" line="+8"/>
        <source>Filme</source>
        <translation>Films</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Umschalten auf Film-DVDs...</source>
        <translation>Omschakelen naar film-dvd’s...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/DvdKind.cpp" line="+3"/>
        <source>Musik</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Umschalten auf Musik-DVDs...</source>
        <translation>Omschakelen naar muziek-dvd’s...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/DvdKind.cpp" line="+3"/>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Umschalten auf Daten-DVDs...</source>
        <translation>Omschakelen naar data-dvd’s...</translation>
    </message>
    <message>
        <location filename="../../src/app/ui/NavigatorBar.cpp" line="+30"/>
        <source>Zum ersten Satz springen (Datenbankanfang)...</source>
        <translation>Naar het eerste record springen (begin van de database)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10 Sätze zurück blättern...</source>
        <translation>10 records terugbladeren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zum vorherigen Satz...</source>
        <translation>Naar het vorige record...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zum nächsten Satz blättern...</source>
        <translation>Naar het volgende record bladeren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10 Sätze vorwärts blättern...</source>
        <translation>10 records vooruitbladeren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zum letzten Satz (Datenbankende)...</source>
        <translation>Naar het laatste record (einde van de database)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neuen Satz einfügen...</source>
        <translation>Nieuw record toevoegen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satz löschen....</source>
        <translation>Record verwijderen....</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Satz speichern...</source>
        <translation>Record opslaan...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Editieren abbrechen....</source>
        <translation>Bewerken annuleren....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diesen Satz merken..</source>
        <translation>Dit record onthouden..</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zum gemerkten Satz springen...</source>
        <translation>Naar het onthouden record springen...</translation>
    </message>
    <message>
        <location filename="../../src/app/ui/RecordPage.cpp" line="+34"/>
        <source>DVD-Nr.</source>
        <translation>Dvd-nr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+82"/>
        <source>Titel</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+1"/>
        <source>Kurzbeschreibung</source>
        <translation>Korte beschrijving</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+3"/>
        <source>Serie</source>
        <translation>Serie</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+1"/>
        <source>Quelle</source>
        <translation>Bron</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="-3"/>
        <source>Eigentümer</source>
        <translation>Eigenaar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+17"/>
        <location line="+8"/>
        <source>Verlag</source>
        <translation>Uitgever</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="-9"/>
        <location line="+8"/>
        <source>Produzent</source>
        <translation>Producent</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="-7"/>
        <source>Drehbuch</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musikproduzent</source>
        <translation>Muziekproducent</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="-5"/>
        <source>Regie</source>
        <translation>Regie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erfassungsdatum</source>
        <translation>Invoerdatum</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+4"/>
        <location line="+9"/>
        <source>Produktionsdatum</source>
        <translation>Productiedatum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spielzeit (Min.)</source>
        <translation>Speelduur (min.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl DVDs</source>
        <translation>Aantal dvd’s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preis </source>
        <translation>Prijs </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altersfreigabe</source>
        <translation>Leeftijdsgrens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gruppenzuord.</source>
        <translation>Groep</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="-20"/>
        <source>Technische Qualität</source>
        <translation>Technische kwaliteit</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+1"/>
        <source>Künstlerische Qualität</source>
        <translation>Artistieke kwaliteit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soundformat</source>
        <translation>Geluidsformaat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ländercode</source>
        <translation>Landcode</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+9"/>
        <source>Bildformat</source>
        <translation>Beeldformaat</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="-2"/>
        <source>Filmformat</source>
        <translation>Filmformaat</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+7"/>
        <source>US-Ratings</source>
        <translation>US-classificatie</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+0"/>
        <source>Anamorph</source>
        <translation>Anamorf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>THX</source>
        <translation>THX</translation>
    </message>
    <message>
        <location filename="../../src/catalogue/CatalogueSession.cpp" line="+505"/>
        <source>Suchbegriff in Film-DVD`s nicht gefunden !</source>
        <translation>Zoekterm niet gevonden in film-dvd’s !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suchbegriff in Musik-DVD`s nicht gefunden !</source>
        <translation>Zoekterm niet gevonden in muziek-dvd’s !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suchbegriff in Daten-DVD`s nicht gefunden !</source>
        <translation>Zoekterm niet gevonden in data-dvd’s !</translation>
    </message>
    <message>
        <location filename="../../src/catalogue/DvdKind.cpp" line="-6"/>
        <source>Film-DVDs</source>
        <translation>&amp;Film-dvd’s</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Meine Film-DVDs !</source>
        <translation>Mijn film-dvd’s !</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Film-DVDs ausgewählt</source>
        <translation>Film-dvd’s gekozen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lange Beschreibung / Schauspieler / Crew</source>
        <translation>Uitgebreide beschrijving / Acteurs / Crew</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musik-DVDs</source>
        <translation>&amp;Muziek-dvd’s</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Meine Musik-DVDs &amp;&amp; CDs !</source>
        <translation>Mijn muziek-dvd’s &amp;&amp; cd’s !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musik-DVDs ausgewählt</source>
        <translation>Muziek-dvd’s gekozen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lange Beschreibung / Interpreten / Crew</source>
        <translation>Uitgebreide beschrijving / Vertolkers / Crew</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daten-DVDs</source>
        <translation>&amp;Data-dvd’s</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Meine Daten-DVDs &amp;&amp; CDs !</source>
        <translation>Mijn data-dvd’s &amp;&amp; cd’s !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daten-DVDs ausgewählt</source>
        <translation>Data-dvd’s gekozen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lange Beschreibung / Inhaltsangaben</source>
        <translation>Uitgebreide beschrijving / Inhoudsopgaven</translation>
    </message>
    <message>
        <location filename="../../src/exchange/ExportTargets.cpp" line="+50"/>
        <source>MS Excel</source>
        <translation>MS Excel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MS Word</source>
        <translation>MS Word</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RTF</source>
        <translation>RTF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Datei</source>
        <translation>Tekstbestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV Datei</source>
        <translation>CSV-bestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DIF Datei</source>
        <translation>DIF-bestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SYLK Datei</source>
        <translation>SYLK-bestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LaTeX</source>
        <translation>LaTeX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SQL</source>
        <translation>SQL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zwischenablage</source>
        <translation>Klembord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DBF (Dbase/FoxPro)</source>
        <translation>DBF (Dbase/FoxPro)</translation>
    </message>
    <message>
        <location filename="../../src/maintenance/ui/MaintenanceCommands.cpp" line="+32"/>
        <source>Backup</source>
        <translation>&amp;Back-up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup zurückladen ...</source>
        <translation>Back-up &amp;terugzetten ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reorganisieren</source>
        <translation>Reor&amp;ganiseren</translation>
    </message>
    <message>
        <location filename="../../src/printing/ui/ReportDesigner.cpp" line="+36"/>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Datenfeld</source>
        <translation>Gegevensveld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>RichText</source>
        <translation>Opgemaakte tekst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bild</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Linie</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Doppellinie</source>
        <translation>Dubbele lijn</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Systemvariable</source>
        <translation>Systeemvariabele</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Links ausrichten</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rechts ausrichten</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal zentrieren</source>
        <translation>Horizontaal centreren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oben ausrichten</source>
        <translation>Boven uitlijnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unten ausrichten</source>
        <translation>Onder uitlijnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertikal zentrieren</source>
        <translation>Verticaal centreren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gleiche Breite</source>
        <translation>Zelfde breedte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gleiche Höhe</source>
        <translation>Zelfde hoogte</translation>
    </message>
    <message>
        <location filename="../../cli/CatalogueCommands.cpp" line="+31"/>
        <source>Fehler beim Öffnen von </source>
        <translation>Fout bij het openen van </translation>
    </message>
    <message>
        <location filename="../../cli/ExportCommand.cpp" line="+249"/>
        <source>%d Sätze wurden exportiert!</source>
        <translation>%d records zijn geëxporteerd!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%d Zeichen ohne Entsprechung im Zeichensatz Windows-1252 wurden als &quot;?&quot; geschrieben.</source>
        <translation>%d tekens zonder tegenhanger in de tekenset Windows-1252 zijn als &quot;?&quot; geschreven.</translation>
    </message>
    <message>
        <location filename="../../cli/RecordCommands.cpp" line="+103"/>
        <source>Satz löschen ?</source>
        <translation>Record verwijderen ?</translation>
    </message>
    <message>
        <location filename="../../src/fulltext/Quelvan.cpp" line="+16"/>
        <source>Code array full</source>
        <translation>Codetabel is vol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inconsistent Blob size</source>
        <translation>Inconsistente blobgrootte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decompress buffer too small</source>
        <translation>Buffer voor decompressie te klein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capability not supported</source>
        <translation>Functie wordt niet ondersteund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text dataset is closed</source>
        <translation>Tekstgegevensset is gesloten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words dataset is closed</source>
        <translation>Woordengegevensset is gesloten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dataset not supported</source>
        <translation>Gegevensset wordt niet ondersteund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dictionary invalidated</source>
        <translation>Woordenboek is ongeldig geworden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid block size</source>
        <translation>Ongeldige blokgrootte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid field name</source>
        <translation>Ongeldige veldnaam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid parameter</source>
        <translation>Ongeldige parameter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Text DataSet</source>
        <translation>Ongeldige tekstgegevensset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Words DataSet</source>
        <translation>Ongeldige woordengegevensset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Like not available</source>
        <translation>Zoeken met jokertekens (Like) niet beschikbaar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing parenthesis</source>
        <translation>Haakje ontbreekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing quote</source>
        <translation>Aanhalingsteken ontbreekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing string</source>
        <translation>Tekenreeks ontbreekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cache not assigned</source>
        <translation>Geen cache toegewezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TextLink not assigned</source>
        <translation>TextLink niet toegewezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WordsLink not assigned</source>
        <translation>WordsLink niet toegewezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No FieldNames specified</source>
        <translation>Geen FieldNames opgegeven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing IndexFieldName</source>
        <translation>IndexFieldName ontbreekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties not found</source>
        <translation>Eigenschappen niet gevonden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ReadOnly property</source>
        <translation>Eigenschap is alleen-lezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Syntax error</source>
        <translation>Syntaxisfout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many omit words</source>
        <translation>Te veel uitgesloten woorden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse not available</source>
        <translation>Omgekeerde index niet beschikbaar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leading wildcard not supported</source>
        <translation>Jokerteken aan het begin wordt niet ondersteund</translation>
    </message>
    <message>
        <location filename="../../src/catalogue/ColumnList.cpp" line="-23"/>
        <source>DVDNr.</source>
        <translation>Dvd-nr.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gruppe</source>
        <translation>Groep</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Benutzermarkierung</source>
        <translation>Gebruikersmarkering</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DVD verfügbar</source>
        <translation>Dvd beschikbaar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frei ab</source>
        <translation>Leeftijd vanaf</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kodierung</source>
        <translation>Codering</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Anzahl</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <source>Länge</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Musikproduzend</source>
        <translation>Muziekproducent</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Preis</source>
        <translation>Prijs</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Schauspieler-Crew</source>
        <translation>Cast en crew</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sänger/Band/Crew</source>
        <translation>Zanger/band/crew</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inhaltsbeschreibung</source>
        <translation>Inhoudsbeschrijving</translation>
    </message>
</context>
<context>
    <name>TAppIcon</name>
    <message>
        <location filename="../../src/app/ui/AppIcon.cpp" line="+157"/>
        <source>Das Verzeichnis %1 kann nicht erstellt werden</source>
        <translation>De map %1 kan niet worden aangemaakt</translation>
    </message>
</context>
<context>
    <name>TAutoBackup</name>
    <message>
        <location filename="../../src/maintenance/AutoBackup.cpp" line="+84"/>
        <source>Der Ordner </source>
        <translation>De map </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> kann nicht angelegt werden !</source>
        <translation> kan niet worden aangemaakt !</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Fehler beim Packen von </source>
        <translation>Fout bij het inpakken van </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fehler beim Prüfen von </source>
        <translation>Fout bij het controleren van </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei </source>
        <translation>Het bestand </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> kann nicht geschrieben werden !</source>
        <translation> kan niet worden geschreven !</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Das automatische Backup ist fehlgeschlagen:</source>
        <translation>De automatische back-up is mislukt:</translation>
    </message>
</context>
<context>
    <name>TAutoBackupOptions</name>
    <message>
        <location filename="../../src/maintenance/ui/AutoBackupOptions.cpp" line="+16"/>
        <source>Automatisches Backup</source>
        <translation>Automatische back-up</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sichert den Katalog automatisch in ein geprüftes Backup-Archiv...</source>
        <translation>Maakt automatisch een back-up van de catalogus in een gecontroleerd archief...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>beim Beenden des Programmes</source>
        <translation>bij het afsluiten van het programma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>täglich beim ersten Start</source>
        <translation>dagelijks, bij de eerste start</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Programmordner</source>
        <translation>Programmamap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Ordner für die automatischen Backups; leer: der Programmordner...</source>
        <translation>De map voor de automatische back-ups; leeg: de programmamap...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ordner wählen...</source>
        <translation>Map kiezen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ordner</source>
        <translation>Map</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>So viele automatische Backups werden aufbewahrt; die ältesten werden erst gelöscht, wenn ein neues geprüft ist...</source>
        <translation>Zoveel automatische back-ups worden bewaard; de oudste worden pas verwijderd als een nieuwe gecontroleerd is...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzahl aufbewahrter Backups</source>
        <translation>Aantal bewaarde back-ups</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Ordner für die automatischen Backups</source>
        <translation>Map voor de automatische back-ups</translation>
    </message>
</context>
<context>
    <name>TBackup</name>
    <message>
        <location filename="../../src/maintenance/Backup.cpp" line="+51"/>
        <source>Die Backup-Datei </source>
        <translation>Het back-upbestand </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> jetzt erzeugen ?</source>
        <translation> nu aanmaken ?</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Fertig</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fehler beim Öffnen von </source>
        <translation>Fout bij het openen van </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fehler beim Packen von </source>
        <translation>Fout bij het inpakken van </translation>
    </message>
    <message>
        <source>Fehler beim Paramentieren der DZIP.DLL !</source>
        <translation type="vanished">Fout bij het instellen van de parameters van DZIP.DLL !</translation>
    </message>
    <message>
        <location line="+18"/>
        <source> Fehler beim Packen im %1-Aufruf (QuellFiles: </source>
        <translation> Fout bij het inpakken in de %1-aanroep (bronbestanden: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZielFile: </source>
        <translation>doelbestand: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fehler beim Packen im %1-Aufruf !</source>
        <translation>Fout bij het inpakken in de %1-aanroep !</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fehler beim Prüfen von </source>
        <translation>Fout bij het controleren van </translation>
    </message>
</context>
<context>
    <name>TBackupChooser</name>
    <message>
        <location filename="../../src/maintenance/ui/BackupChooser.cpp" line="+27"/>
        <source>Backup zurückladen</source>
        <translation>Back-up terugzetten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wählen Sie das Backup, dessen Katalog den jetzigen ersetzen soll. Der jetzige Katalog wird vorher in einem Ordner &quot;Sicherung_...&quot; aufbewahrt.</source>
        <translation>Kies de back-up waarvan de catalogus de huidige moet vervangen. De huidige catalogus wordt eerst bewaard in een map &quot;Sicherung_...&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Datensätze</source>
        <translation>Records</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bilder</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Datei</source>
        <comment>column of file names</comment>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation type="vanished">Bestand</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>beschädigt</source>
        <translation>beschadigd</translation>
    </message>
</context>
<context>
    <name>TCatalogueSession</name>
    <message>
        <location filename="../../src/catalogue/CatalogueSession.cpp" line="-381"/>
        <source>Die letzte automatische DVD-Nummer 2147483647 ist erreicht; bitte geben Sie die DVD-Nummer selbst ein.</source>
        <translation>Het laatste automatische dvd-nummer 2147483647 is bereikt; voer het dvd-nummer zelf in.</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+222"/>
        <source>Suchtext eingeben</source>
        <translation>Zoektekst invoeren</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>Wichtige Felder sind noch leer, Daten eingeben oder Neuanlage abbrechen !</source>
        <translation>Belangrijke velden zijn nog leeg, voer gegevens in of annuleer het nieuwe record !</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Die Einstellungsdatei kann nicht geschrieben werden: </source>
        <translation>Het instellingenbestand kan niet worden geschreven: </translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Der Datensatz wurde gespeichert, aber der Volltext-Index konnte nicht aktualisiert werden.</source>
        <translation>Het record is opgeslagen, maar de volledige-tekstindex kon niet worden bijgewerkt.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Wechsel des DVD-Typs (Film, Musik, Daten) , zuvor gesetzter Filter abgeschaltet!</source>
        <translation>Ander dvd-type gekozen (film, muziek, data), eerder ingesteld filter uitgeschakeld!</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+3"/>
        <source>Hinweis</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Angeklicktes Feld ist nicht indiziert, Sortierung nicht umgeschaltet !</source>
        <translation>Het aangeklikte veld is niet geïndexeerd, sortering niet gewijzigd !</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Angeklicktes Feld ist nicht indiziert !</source>
        <translation>Het aangeklikte veld is niet geïndexeerd !</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Es existieren noch keine Datensätze zum Kopieren !</source>
        <translation>Er zijn nog geen records om te kopiëren !</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Kopieren Sie erst einen Satz !</source>
        <translation>Kopieer eerst een record !</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Satz eingefügt !</source>
        <translation>Record geplakt !</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nicht´s gefunden</source>
        <translation>Niets gevonden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suchbegriff in keiner DVD-Kategorie (Film-DVD, Musik- und Daten-DVD) gefunden !</source>
        <translation>Zoekterm in geen enkele dvd-categorie (film-dvd, muziek- en data-dvd) gevonden !</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Treffer (%2 sec)</source>
        <translation>%1 treffer(s) (%2 sec)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Eingestelltes Limit von %1 Sätzen erreicht!</source>
        <translation>Ingestelde limiet van %1 records bereikt!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>ACHTUNG, Fehler beim Volltext-Filtern!</source>
        <translation>LET OP, fout bij het filteren op volledige tekst!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> Treffer</source>
        <translation> treffer(s)</translation>
    </message>
</context>
<context>
    <name>TCatalogueStore</name>
    <message>
        <location filename="../../src/catalogue/CatalogueStore.cpp" line="+30"/>
        <source>Das Verzeichnis kann nicht erstellt werden</source>
        <translation>De map kan niet worden aangemaakt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fehler beim Erzeugen der Datenbank !</source>
        <translation>Fout bij het aanmaken van de database !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kann Datenbank </source>
        <translation>Kan database </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> nicht erzeugen, bitte System-Administrator informieren!</source>
        <translation> niet aanmaken, waarschuw de systeembeheerder!</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Fehler beim updaten der Datenbank!</source>
        <translation>Fout bij het bijwerken van de database!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hinweis</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Katalog liegt auf einem schreibgeschützten Datenträger oder in einem schreibgeschützten Ordner und ist nur zum Ansehen, Suchen und Exportieren geöffnet.</source>
        <translation>De catalogus staat op een beveiligde gegevensdrager of in een map zonder schrijfrechten en is alleen geopend om te bekijken, te zoeken en te exporteren.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fehler beim Öffnen von </source>
        <translation>Fout bij het openen van </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Drücken Sie OK, um die Datenbank jetzt anzupassen....bitte haben Sie etwas Geduld...</source>
        <translation>Druk op OK om de database nu aan te passen....even geduld a.u.b....</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Datenbank aktualisiert und erneut geöffnet !</source>
        <translation>Database bijgewerkt en opnieuw geopend !</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Neue Datenbank erzeugt !</source>
        <translation>Nieuwe database aangemaakt !</translation>
    </message>
</context>
<context>
    <name>TDatabaseUtils</name>
    <message>
        <location filename="../../src/catalogue/DatabaseUtils.cpp" line="+44"/>
        <source>Datenbank nicht vorhanden</source>
        <translation>Database niet aanwezig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenbank </source>
        <translation>Database </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> ist nicht vorhanden !</source>
        <translation> is niet aanwezig !</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Fehler beim exclusive Öffnen der </source>
        <translation>Fout bij het exclusief openen van </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Baue Index neu auf, bitte warten Sie....</source>
        <translation>Index wordt opnieuw opgebouwd, even geduld a.u.b....</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Fehler beim shareable Öffnen der </source>
        <translation>Fout bij het gedeeld openen van </translation>
    </message>
</context>
<context>
    <name>TFieldEditors</name>
    <message>
        <location filename="../../src/app/ui/FieldEditors.cpp" line="+56"/>
        <source>„%1“ im Feld „%2“ ist unvollständig oder passt nicht in das Feld. Bitte korrigieren Sie den Wert oder brechen Sie das Editieren ab.</source>
        <translation>“%1” in het veld “%2” is onvolledig of past niet in het veld. Verbeter de waarde of annuleer het bewerken.</translation>
    </message>
</context>
<context>
    <name>TFieldText</name>
    <message>
        <location filename="../../src/catalogue/FieldText.cpp" line="+92"/>
        <source>„%1“ kann nicht im Feld „%2“ gespeichert werden: erwartet wird %3.</source>
        <translation>“%1” kan niet in het veld “%2” worden opgeslagen: verwacht wordt %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ein Datum wie %1</source>
        <translation>een datum zoals %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>eine ganze Zahl</source>
        <translation>een geheel getal</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>eine ganze Zahl von -32768 bis 32767</source>
        <translation>een geheel getal van -32768 tot en met 32767</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>eine Zahl wie %1</source>
        <translation>een getal zoals %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ein Wert dieses Feldes</source>
        <translation>een waarde van dit veld</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <location filename="../../src/app/ui/FormAbout.cpp" line="+20"/>
        <source>Katalog für DVDs und CDs</source>
        <translation>Catalogus voor dvd’s en cd’s</translation>
    </message>
</context>
<context>
    <name>TFormImport</name>
    <message>
        <location filename="../../src/exchange/ui/FormImport.cpp" line="+30"/>
        <source>ASCII-Daten in Datenbank importieren</source>
        <translation>ASCII-gegevens in database importeren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Datenbankfelder für Import auswählen !</source>
        <translation>Databasevelden voor import kiezen !</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Selektiertes Feld aus der Felderliste in die Importfelderliste übernehmen..</source>
        <translation>Geselecteerd veld uit de veldenlijst overnemen in de importveldenlijst..</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Trennzeichen</source>
        <translation>Scheidingsteken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Komma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Semikolon</source>
        <translation>Puntkomma</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zeichensatz:</source>
        <translation>Tekenset:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vorschau (die ersten fünf Zeilen)</source>
        <translation>Voorbeeld (de eerste vijf regels)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schließen</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Felderliste</source>
        <translation>Veldenlijst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importfelderliste</source>
        <translation>Importveldenlijst</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>(erkannt: %1)</source>
        <translation>(herkend: %1)</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+14"/>
        <source>Vorgang abgebrochen !</source>
        <translation>Bewerking afgebroken !</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+48"/>
        <source>Datenimport abgeschlossen !</source>
        <translation>Gegevensimport voltooid !</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Zeichensatz: %1</source>
        <translation>Tekenset: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Vorschau zeigt die ersten Zeilen der Datei in den Importfeldern. Import starten?</source>
        <translation>Het voorbeeld toont de eerste regels van het bestand in de importvelden. Import starten?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Lese Satz Nr. </source>
        <translation>Lezen van record nr. </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>ESC gedrückt, Programmstop</source>
        <translation>ESC ingedrukt, programma gestopt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Programm beenden?</source>
        <translation>Programma afsluiten?</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <location filename="../../src/app/ui/FormMain.cpp" line="-195"/>
        <source>Drücken Sie den Knopf mit dem Pluszeichen (unten im Steuerelement) um einen neuen Datensatz zu erzeugen....</source>
        <translation>Druk op de knop met het plusteken (onder in het bedieningselement) om een nieuw record aan te maken....</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Hier sehen Sie, welchen DVD-Typ Sie zur Zeit anzeigen....</source>
        <translation>Hier ziet u welk dvd-type op dit moment wordt weergegeven....</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>1. Teil</source>
        <translation>Deel 1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>2. Teil</source>
        <translation>Deel 2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>3. Teil - Listenanzeige</source>
        <translation>Deel 3 - Lijstweergave</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Bild zeigen</source>
        <translation>Afbeelding tonen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ein in der Datenbank gespeichertes Bild anzeigen...</source>
        <translation>Een in de database opgeslagen afbeelding weergeven...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fertig !</source>
        <translation>Gereed !</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zeigt die aktuelle Satznr...</source>
        <translation>Toont het huidige recordnr...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zeigt, wieviele Sätze insgesammt gespeichert sind...</source>
        <translation>Toont hoeveel records er in totaal zijn opgeslagen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suchtext eingeben</source>
        <translation>Zoektekst invoeren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Geben Sie hier einen Suchbegriff für die Volltextsuche ein und drücken Sie abschliessend ENTER.....</source>
        <translation>Voer hier een zoekterm in voor het zoeken in volledige tekst en druk daarna op ENTER.....</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Über</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beenden</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>PlainText switched</source>
        <translation>Platte tekst omgeschakeld</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>BenutzerdefiniertFeld1</source>
        <translation>AangepastVeld1</translation>
    </message>
    <message>
        <location line="+265"/>
        <source>Fehler beim Programm beenden...</source>
        <translation>Fout bij het afsluiten van het programma...</translation>
    </message>
</context>
<context>
    <name>TFormPicView</name>
    <message>
        <location filename="../../src/pictures/ui/FormPicView.cpp" line="+22"/>
        <source>OriginalGrösse</source>
        <translation>Oorspronkelijke grootte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZoomIn</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZoomOut</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch</source>
        <translation>Uitrekken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schliessen</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>TFormProgrammOptionen</name>
    <message>
        <location filename="../../src/app/ui/FormProgrammOptionen.cpp" line="+35"/>
        <source>Einstellungen / Optionen</source>
        <translation>Instellingen / Opties</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Geben Sie hier eine Feldüberschrift für das %1. Benutzerdefinierte Feld (UD%1) ein..</source>
        <translation>Voer hier een veldkop in voor het %1e door de gebruiker gedefinieerde veld (UD%1)..</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feldüberschirft für Feld%1</source>
        <translation>Veldkop voor veld %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maushilfe</source>
        <translation>Muishulp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soll die Maushilfe (Sprechblasen) aktiviert sein, dann hier ankreuzen...</source>
        <translation>Vink dit aan als de muishulp (tekstballonnen) ingeschakeld moet zijn...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Geben Sie hier eine Verzögerungszeit (in Sek.) ein, nach der die Maushilfe angezeigt werden soll...</source>
        <translation>Voer hier een vertraging (in sec.) in waarna de muishulp moet verschijnen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verzögerungszeit für Maushilfe</source>
        <translation>Vertraging voor muishulp</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Geben Sie hier eine Zeit in Sek. an, die die Maushilfe angezeigt bleiben soll...</source>
        <translation>Geef hier op hoeveel sec. de muishulp zichtbaar moet blijven...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigezeit für Maushilfe</source>
        <translation>Weergavetijd voor muishulp</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DVDNr. automatisch hochzählen</source>
        <translation>Dvd-nr. automatisch ophogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zählt die DVD-Nr. bei der Erfassung automatisch hoch....</source>
        <translation>Hoogt het dvd-nr. bij het invoeren automatisch op....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lücken beim Hochzählen der DVDNr. nutzen</source>
        <translation>Vrijgekomen nummers gebruiken bij het ophogen van het dvd-nr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zählt die DVD-Nr. bei der Erfassung automatisch hoch und nutzt frei gewordene Nummern......</source>
        <translation>Hoogt het dvd-nr. bij het invoeren automatisch op en hergebruikt vrijgekomen nummers......</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bild automatisch laden (in 2. Teil)</source>
        <translation>Afbeelding automatisch laden (in deel 2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lädt beim Blättern automatisch in der Datenbank gespeicherte Bilder in die Anzeige....</source>
        <translation>Laadt bij het bladeren automatisch de in de database opgeslagen afbeeldingen in de weergave....</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cover in der Listenanzeige zeigen</source>
        <translation>Hoezen in de lijstweergave tonen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeigt in der Listenanzeige zu jedem Datensatz ein kleines Cover....</source>
        <translation>Toont in de lijstweergave bij elk record een kleine hoes....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formatierter Text (RTF) in Memofeldern</source>
        <translation>Opgemaakte tekst (RTF) in memovelden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Übernimmt formatierten Text (RTF) über die Zwischenablage...</source>
        <translation>Neemt opgemaakte tekst (RTF) over via het klembord...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unterstützter Grafiktyp</source>
        <translation>Ondersteund afbeeldingstype</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wenn Sie BMP-Bilder der Datenbank zuordnen möchten (als Cover)...</source>
        <translation>Als u BMP-afbeeldingen aan de database wilt koppelen (als cover)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wenn Sie JPG-Bilder der Datenbank zuordnen möchten (als Cover)...</source>
        <translation>Als u JPG-afbeeldingen aan de database wilt koppelen (als cover)...</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Feld%1</source>
        <translation>Veld%1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Jetzt überprüfen, ob das richtige Grafikformat in der Datenbank gespeichert ist ?</source>
        <translation>Nu controleren of het juiste afbeeldingsformaat in de database is opgeslagen ?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ACHTUNG, ändern Sie den Grafiktype im Reporteditor (rechte Maustaste auf dem Picture-Objekt/Feld) entsprechend dieser Auswahl!</source>
        <translation>LET OP, pas het afbeeldingstype in de rapporteditor (rechtermuisknop op het Picture-object/-veld) aan deze keuze aan!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Führen Sie nach dem Neustart des Programmes die Reorganisation der Datenbank durch (Datei-&gt;Reorganisieren)!</source>
        <translation>Voer na het opnieuw starten van het programma de reorganisatie van de database uit (Bestand-&gt;Reorganiseren)!</translation>
    </message>
</context>
<context>
    <name>TGuiUserInterface</name>
    <message>
        <location filename="../../src/controls/ui/GuiUserInterface.cpp" line="+76"/>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warnung</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fehler</source>
        <translation>Fout</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bestätigen</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Ja</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Nein</source>
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>THTMLPreview</name>
    <message>
        <location filename="../../src/exchange/ui/HTMLPreview.cpp" line="+30"/>
        <source>Default text</source>
        <translation>Standaardtekst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non-visited link</source>
        <translation>Niet-bezochte koppeling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visited link</source>
        <translation>Bezochte koppeling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active link</source>
        <translation>Actieve koppeling</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <location filename="../../src/app/ui/HelpWindow.cpp" line="+16"/>
        <source>Movarix – Hilfe</source>
        <translation>Movarix – Help</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Die Hilfedatei </source>
        <translation>Het helpbestand </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> fehlt.</source>
        <translation> ontbreekt.</translation>
    </message>
</context>
<context>
    <name>TKindGrid</name>
    <message>
        <location filename="../../src/app/ui/KindGrid.cpp" line="+21"/>
        <source>Hier sehen Sie Ihre eingegebenen Daten, Doppelklick springt zur Einzelsatzanzeige ...</source>
        <translation>Hier ziet u uw ingevoerde gegevens, een dubbelklik springt naar de weergave van één record ...</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>Der Datensatz wird in der Liste nicht mehr angezeigt, die Notizen wurden nicht gespeichert.</source>
        <translation>Het record wordt niet meer in de lijst getoond, de notities zijn niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>TMaintenanceCommands</name>
    <message>
        <location filename="../../src/maintenance/ui/MaintenanceCommands.cpp" line="+24"/>
        <source>%1 Datensätze aus %2 zurückgeladen.</source>
        <translation>%1 records uit %2 teruggezet.</translation>
    </message>
</context>
<context>
    <name>TNavigatorBar</name>
    <message>
        <location filename="../../src/app/ui/NavigatorBar.cpp" line="-6"/>
        <source>Satz löschen ?</source>
        <translation>Record verwijderen ?</translation>
    </message>
</context>
<context>
    <name>TNotesPopup</name>
    <message>
        <location filename="../../src/app/ui/NotesPopup.cpp" line="+38"/>
        <source>F</source>
        <translation>V</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fett (Strg+B)</source>
        <translation>Vet (Ctrl+B)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>K</source>
        <translation>C</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kursiv (Strg+I)</source>
        <translation>Cursief (Ctrl+I)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Aufzählung</source>
        <translation>Opsomming</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TPictureCommands</name>
    <message>
        <location filename="../../src/pictures/ui/PictureCommands.cpp" line="+69"/>
        <source>Zugeordnetes Bild anzeigen</source>
        <translation>Gekoppelde afbeelding tonen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bild auf Festplatte speichern</source>
        <translation>Afbeelding op schijf opslaan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bild in Datenbank einlesen</source>
        <translation>Afbeelding in database inlezen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bild aus Datenbank löschen</source>
        <translation>Afbeelding uit database verwijderen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bild aus Zwischenablage einfügen</source>
        <translation>Afbeelding uit klembord plakken</translation>
    </message>
    <message>
        <location line="+94"/>
        <location line="+23"/>
        <source>Achtung, dieser Datensatz enthält schon ein Bild, jetzt überschreiben ?</source>
        <translation>Let op, dit record bevat al een afbeelding, nu overschrijven ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zwischenablage</source>
        <translation>Klembord</translation>
    </message>
    <message>
        <source>Fehler beim Speichern des Bildes (</source>
        <translation type="vanished">Fout bij het opslaan van de afbeelding (</translation>
    </message>
    <message>
        <source>) !</source>
        <translation type="vanished">) !</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Die Zwischenablage enthält kein Bild !</source>
        <translation>Het klembord bevat geen afbeelding !</translation>
    </message>
    <message>
        <location line="+137"/>
        <source> Bilder konnten nicht gelesen werden und bleiben, wie sie sind !</source>
        <translation> afbeeldingen konden niet worden gelezen en blijven zoals ze zijn !</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Bilder wurden konvertiert, das Programm wird jetzt erneut gestartet... !</source>
        <translation> afbeeldingen zijn geconverteerd, het programma wordt nu opnieuw gestart... !</translation>
    </message>
</context>
<context>
    <name>TPictureConverter</name>
    <message>
        <location filename="../../src/pictures/PictureConverter.cpp" line="+67"/>
        <location line="+3"/>
        <location line="+9"/>
        <source>Fehler beim Konvertieren der Bilder !</source>
        <translation>Fout bij het converteren van de afbeeldingen !</translation>
    </message>
</context>
<context>
    <name>TPictureStore</name>
    <message>
        <location filename="../../src/pictures/PictureStore.cpp" line="+40"/>
        <source>Fehler beim Speichern des Bildes (</source>
        <translation>Fout bij het opslaan van de afbeelding (</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>) !</source>
        <translation>) !</translation>
    </message>
</context>
<context>
    <name>TRecordPage</name>
    <message>
        <location filename="../../src/app/ui/RecordPage.cpp" line="+87"/>
        <source>Wählen Sie hier einen Begriff aus oder geben Sie einen neuen Begriff ein, in dem Sie das Fenster aufklappen, den neuen Begriff eingeben und dann ENTER drücken.....</source>
        <translation>Kies hier een term of voer een nieuwe term in door de lijst open te klappen, de nieuwe term in te typen en dan op ENTER te drukken.....</translation>
    </message>
</context>
<context>
    <name>TReorganisation</name>
    <message>
        <location filename="../../src/maintenance/Reorganisation.cpp" line="+27"/>
        <source>Achtung, das Reorganisieren kann länger daueren, fortfahren ?</source>
        <translation>Let op, het reorganiseren kan langer duren, doorgaan ?</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Fertig</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fehler beim Öffnen von </source>
        <translation>Fout bij het openen van </translation>
    </message>
</context>
<context>
    <name>TReportCommands</name>
    <message>
        <source>Seiten werden erstellt...</source>
        <translation type="vanished">Pagina’s worden opgemaakt...</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation type="vanished">Pagina %1 van %2</translation>
    </message>
    <message>
        <location filename="../../src/printing/ui/ReportCommands.cpp" line="+53"/>
        <source>Reportformular speichern ?</source>
        <translation>Rapportformulier opslaan ?</translation>
    </message>
</context>
<context>
    <name>TReportDesigner</name>
    <message>
        <location filename="../../src/printing/ui/ReportDesigner.cpp" line="+15"/>
        <source>Ausdruckslisten erstellen</source>
        <translation>Afdruklijsten maken</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+244"/>
        <source>Löschen</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="-242"/>
        <source>Rückgängig</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wiederherstellen</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Ausrichten</source>
        <translation>&amp;Uitlijnen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>An Elementkanten einrasten</source>
        <translation>Aan elementranden uitlijnen</translation>
    </message>
    <message>
        <location line="+110"/>
        <location line="+157"/>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <location line="-126"/>
        <source>Element einfügen</source>
        <translation>Element invoegen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Verschieben</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Größe ändern</source>
        <translation>Grootte wijzigen</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+54"/>
        <source>Bandhöhe</source>
        <translation>Bandhoogte</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Fett</source>
        <translation>Vet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kursiv</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Zentriert</source>
        <translation>Gecentreerd</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rechts</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeilenumbruch</source>
        <translation>Regelafbreking</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mit Inhalt wachsen</source>
        <translation>Meegroeien met inhoud</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Oben</source>
        <translation>Boven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breite</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Höhe</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feld</source>
        <translation>Veld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable</source>
        <translation>Variabele</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>Opmaak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schrift</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Größe</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ausrichtung</source>
        <translation>Uitlijning</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Eigenschaften</source>
        <translation>Eigenschappen</translation>
    </message>
</context>
<context>
    <name>TReportPreview</name>
    <message>
        <location filename="../../src/printing/ui/ReportPreview.cpp" line="+51"/>
        <source>Drucken</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+123"/>
        <source>Als PDF speichern</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>Erste Seite</source>
        <translation>Eerste pagina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vorherige Seite</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> von %1 </source>
        <translation> van %1 </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nächste Seite</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letzte Seite</source>
        <translation>Laatste pagina</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Seiten werden erstellt...</source>
        <translation>Pagina’s worden opgebouwd...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seite %1 von %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TRestore</name>
    <message>
        <location filename="../../src/maintenance/Restore.cpp" line="+47"/>
        <source>Der Ordner </source>
        <translation>De map </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> kann nicht angelegt werden !</source>
        <translation> kan niet worden aangemaakt !</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Kein temporärer Ordner für </source>
        <translation>Geen tijdelijke map voor </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das Archiv </source>
        <translation>Het archief </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> kann nicht zurückgeladen werden !</source>
        <translation> kan niet worden teruggezet !</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+21"/>
        <source>Fehler beim Öffnen von </source>
        <translation>Fout bij het openen van </translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+6"/>
        <source>Die Datei </source>
        <translation>Het bestand </translation>
    </message>
    <message>
        <location line="-6"/>
        <source> kann nicht gesichert werden !</source>
        <translation> kan niet worden veiliggesteld !</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> kann nicht geschrieben werden !</source>
        <translation> kan niet worden geschreven !</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Der zurückgeladene Katalog enthält nicht alle Datensätze !</source>
        <translation>De teruggezette catalogus bevat niet alle records !</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Volltextindex kann nicht neu aufgebaut werden !</source>
        <translation>De volledige-tekstindex kan niet opnieuw worden opgebouwd !</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Fehler beim Zurückladen von </source>
        <translation>Fout bij het terugzetten van </translation>
    </message>
</context>
<context>
    <name>TSemicolonImport</name>
    <message>
        <location filename="../../src/exchange/SemicolonImport.cpp" line="+106"/>
        <location line="+6"/>
        <source> Fehler beim Importieren aus DVD.ADT !</source>
        <translation> Fout bij het importeren in DVD.ADT !</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Zeile %1: </source>
        <translation>Regel %1: </translation>
    </message>
</context>
<context>
    <name>TStatus4Frm</name>
    <message>
        <location filename="../../src/controls/ui/Status4Frm.cpp" line="+49"/>
        <location line="+18"/>
        <source>Bearbeitungs-Status</source>
        <translation>Bewerkingsstatus</translation>
    </message>
</context>
<context>
    <name>TStatusWindow</name>
    <message>
        <location filename="../../src/maintenance/Backup.cpp" line="-102"/>
        <location line="+3"/>
        <source>Von </source>
        <translation>Van </translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Packe Datei(en)....Bitte warten...</source>
        <translation>Bestand(en) inpakken....Even geduld...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nach </source>
        <translation>Naar </translation>
    </message>
    <message>
        <location filename="../../src/maintenance/AutoBackup.cpp" line="-114"/>
        <source>Automatisches Backup nach </source>
        <translation>Automatische back-up naar </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatisches Backup....Bitte warten...</source>
        <translation>Automatische back-up....Even geduld...</translation>
    </message>
</context>
<context>
    <name>TTimedMessage</name>
    <message>
        <location filename="../../src/controls/ui/TimedMessage.cpp" line="+29"/>
        <source>Ereignisnachricht</source>
        <translation>Gebeurtenisbericht</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TTipsDialog</name>
    <message>
        <location filename="../../src/controls/ui/TipsDialog.cpp" line="+46"/>
        <source>Dass ein Klick auf die Spaltenüberschrift Titel oder DVDNr. der Listenanzeige die Sortierung umschaltet....?</source>
        <translation>Dat een klik op de kolomkop Titel of Dvd-nr. van de lijstweergave de sortering omschakelt....?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dass Sie mit Strg+Alt+C einen Datensatz kopieren und ihn mit Strg+Alt+V als neuen Datensatz wieder einfügen können....?</source>
        <translation>Dat u met Ctrl+Alt+C een record kunt kopiëren en het met Ctrl+Alt+V als nieuw record weer kunt plakken....?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Daß man Verbesserungswünsche zu unseren Programmen direkt an den Programmierer (Support) stellen kann...?</source>
        <translation>Dat u wensen voor verbeteringen aan onze programma’s rechtstreeks aan de programmeur (support) kunt doorgeven...?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Daß Movarix sowie die meisten unserer anderen Programme ständig weiterentwickelt werden..?</source>
        <translation>Dat Movarix en de meeste van onze andere programma’s voortdurend verder worden ontwikkeld..?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dass Sie die Beschreibung in der Listenanzeige mit einem Doppelklick auf ihre Spalte in einem eigenen Fenster bearbeiten können....?</source>
        <translation>Dat u de beschrijving in de lijstweergave met een dubbelklik op haar kolom in een eigen venster kunt bewerken....?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dass in Movarix ein sehr mächtiger Reportgenerator zur Verfügung steht...?</source>
        <translation>Dat Movarix over een zeer krachtige rapportgenerator beschikt...?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dass neue Begriffe, die Sie bei Gruppe, Qualität, Genre oder Soundformat eintippen, in die Auswahlliste aufgenommen und beim nächsten Start wieder angeboten werden....?</source>
        <translation>Dat nieuwe termen die u bij Groep, Kwaliteit, Genre of Geluidsformaat intypt, aan de keuzelijst worden toegevoegd en bij de volgende start weer worden aangeboden....?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Daß wir uns über Ihre Meinung zu  diesem Programm sehr freuen ....?</source>
        <translation>Dat we uw mening over dit programma zeer op prijs stellen ....?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dass  dieses Programm über eine sehr schnelle und leistungsfähige Volltext-Suche / Volltext-Filterung verfügt....?</source>
        <translation>Dat dit programma beschikt over zeer snel en krachtig zoeken / filteren in volledige tekst....?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dass dieses Programm aus der Praxis kommt und für Praktiker entwickelt wurde....?</source>
        <translation>Dat dit programma uit de praktijk komt en voor mensen uit de praktijk is ontwikkeld....?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dass Movarix Film-, Musik- und Daten-DVDs in einem Katalog verwaltet und Sie mit den Knöpfen Filme, Musik und Daten der Werkzeugleiste zwischen den drei Arten wechseln....?</source>
        <translation>Dat Movarix film-, muziek- en data-dvd’s in één catalogus beheert en u met de knoppen Films, Muziek en Data op de werkbalk tussen de drie soorten wisselt....?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tips und Tricks</source>
        <translation>Tips en trucs</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Wußten Sie schon ?</source>
        <translation>Wist u al ?</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+4"/>
        <source>&amp;Weitere Tips beim nächsten Start zeigen?</source>
        <translation>&amp;Bij de volgende start meer tips tonen?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mehr</source>
        <translation>Meer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TValueLists</name>
    <message>
        <location filename="../../src/catalogue/ValueLists.cpp" line="+17"/>
        <source>1 (sehr gut)</source>
        <translation>1 (zeer goed)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 (gut)</source>
        <translation>2 (goed)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3 (befriedigend)</source>
        <translation>3 (bevredigend)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>4 (ausreichend)</source>
        <translation>4 (voldoende)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>5 (mangelhaft)</source>
        <translation>5 (onvoldoende)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6 (ungenügend)</source>
        <translation>6 (slecht)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Gruppe</source>
        <translation>Groep</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dolby 3.1</source>
        <translation>Dolby 3.1</translation>
    </message>
</context>
<context>
    <name>TfrmExport</name>
    <message>
        <location filename="../../src/exchange/ui/FormExport.cpp" line="+59"/>
        <location line="+528"/>
        <location line="+11"/>
        <location line="+202"/>
        <location line="+88"/>
        <location line="+29"/>
        <source>Export-Manager</source>
        <translation>Exportbeheerder</translation>
    </message>
    <message>
        <location line="-852"/>
        <source>New format value</source>
        <translation>Nieuwe opmaakwaarde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Value:</source>
        <translation>Voer een waarde in:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTML template file (*.htf)</source>
        <translation>HTML-sjabloonbestand (*.htf)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load HTML template</source>
        <translation>HTML-sjabloon laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as HTML template</source>
        <translation>Opslaan als HTML-sjabloon</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Export &amp;Type</source>
        <translation>Export&amp;type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;elder</source>
        <translation>&amp;Velden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Formats</source>
        <translation>&amp;Opmaak</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;HTML Optionen</source>
        <translation>&amp;HTML-opties</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Excel Optionen</source>
        <translation>&amp;Excel-opties</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Word/RTFOptionen</source>
        <translation>Word/RTF-opties</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;SQL Optionen</source>
        <translation>&amp;SQL-opties</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sätze exportiert:</source>
        <translation>Records geëxporteerd:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Start Export</source>
        <translation>Export sta&amp;rten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+658"/>
        <source>Schliessen</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location line="-630"/>
        <source> Export nach  </source>
        <translation> Exporteren naar  </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Auswählen...</source>
        <translation>Kiezen...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nach dem Export öffnen</source>
        <translation>Na het exporteren openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nach dem Export ausdrucken</source>
        <translation>Na het exporteren afdrukken</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ziel-/Exportdatei (mit Suffix)</source>
        <translation>Doel-/exportbestand (met extensie)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Verfügbare Felder:</source>
        <translation>Beschikbare velden:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zu exportierende Felder:</source>
        <translation>Te exporteren velden:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Allgemein</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Anwender</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hinzufügen</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ändern</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Löschen</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leeren</source>
        <translation>Leegmaken</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Ausführenoptionen</source>
        <translation>Uitvoeropties</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausführen nach</source>
        <translation>Uitvoeren na</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ausführen nach Script</source>
        <translation>Uitvoeren na script</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sätzen</source>
        <translation>records</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausführen Statement</source>
        <translation>Uit te voeren statement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tabelle erzeugen</source>
        <translation>Tabel aanmaken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> statement anfügen</source>
        <translation> statement toevoegen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tabellenname</source>
        <translation>Tabelnaam</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Exportiere Null-Werte als</source>
        <translation>Null-waarden exporteren als</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kopfzeilen</source>
        <translation>Kopregels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fusszeilen</source>
        <translation>Voetregels</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Als Vorlage speichern</source>
        <translation>Opslaan als sjabloon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vorlage laden</source>
        <translation>Sjabloon laden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vorlagen</source>
        <translation>Sjablonen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vorschau</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Titel</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kopftext</source>
        <translation>Koptekst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fusstext</source>
        <translation>Voettekst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Basis</source>
        <translation>&amp;Basis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Benutzte Kaskaden-Stil-Vorlagen </source>
        <translation>Gebruikte stijlbladen (CSS) </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intern</source>
        <translation>Intern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extern</source>
        <translation>Extern</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Style sheets (*.css);;All files (*)</source>
        <translation>Stijlbladen (*.css);;Alle bestanden (*)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>CSS Dateiname</source>
        <translation>CSS-bestandsnaam</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Körper Einstellungen</source>
        <translation>Instellingen voor body</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pictures (*.gif *.jpg *.jpeg *.bmp)</source>
        <translation>Afbeeldingen (*.gif *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+19"/>
        <source>Erweiterte Attribute</source>
        <translation>Extra attributen</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Hintergrund</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schriftname</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tabellen-Optionen</source>
        <translation>Tabelopties</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Zellenfüllung</source>
        <translation>Celopvulling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell spacing</source>
        <translation>Celafstand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Border</source>
        <translation>Rand</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Multidatei export</source>
        <translation>Export naar meerdere bestanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Benutze Multidatei export</source>
        <translation>Export naar meerdere bestanden gebruiken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Maximal</source>
        <translation>Maximaal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sätze in einer Datei</source>
        <translation>records per bestand</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Erweitert</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Seitenkopf</source>
        <translation>Paginakop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seitenfuss</source>
        <translation>Paginavoet</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Vorgewählte Schrift</source>
        <translation>Standaardlettertype</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+8"/>
        <source>Zeilenkopf-Schrift</source>
        <translation>Lettertype rijkoppen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>wählen...</source>
        <translation>kiezen...</translation>
    </message>
    <message>
        <location line="+300"/>
        <source>Exportiere Daten...</source>
        <translation>Gegevens exporteren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>%d Sätze wurden exportiert!</source>
        <translation>%d records zijn geëxporteerd!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%d Zeichen ohne Entsprechung im Zeichensatz Windows-1252 wurden als &quot;?&quot; geschrieben.</source>
        <translation>%d tekens zonder tegenhanger in de tekenset Windows-1252 zijn als &quot;?&quot; geschreven.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Abort export?</source>
        <translation>Export afbreken?</translation>
    </message>
</context>
<context>
    <name>TrbProgressDialog</name>
    <message>
        <location filename="../../src/fulltext/ui/ProgressDialog.cpp" line="+119"/>
        <source>Indexing ...</source>
        <translation>Indexeren ...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+36"/>
        <source>Building</source>
        <translation>Opbouwen</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
</context>
<context>
    <name>TrbProgressDlg</name>
    <message>
        <location filename="../../src/fulltext/ui/ProgressDlg.cpp" line="+48"/>
        <source>Building</source>
        <translation>Opbouwen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Word Count</source>
        <translation>Aantal woorden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory (kb)</source>
        <translation>Geheugen (kb)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Elapsed Time</source>
        <translation> Verstreken tijd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Mem (kb)</source>
        <translation>Max. geheugen (kb)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reading</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writing</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Auto Close</source>
        <translation>Automatisch sluiten</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Shrink</source>
        <translation>Inklappen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Expand</source>
        <translation>Uitklappen</translation>
    </message>
</context>
</TS>
