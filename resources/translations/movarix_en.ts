<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de">
<context>
    <name>Movarix</name>
    <message>
        <location filename="../../src/app/ui/FormMain.cpp" line="+250"/>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liste drucken</source>
        <translation>Print list</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report erstellen/ändern</source>
        <translation>&amp;Create/edit report</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filtern</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter-Reset</source>
        <translation>Reset filter</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+58"/>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+57"/>
        <source>Einfügen</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Toolbar sichtbar</source>
        <translation>Toolbar visible</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Einstellungen</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sprache/Language</source>
        <translation>Language/Sprache</translation>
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
        <translation>Tips</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Über</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Call the Optionsmenu....</source>
        <translation>Open the options menu....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ende</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dieses Programm beenden....</source>
        <translation>Exit this program....</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Datensatz kopieren</source>
        <translation>Copy record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datensatz einfügen</source>
        <translation>Paste record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Filter aufheben...(wieder alle anzeigen)</source>
        <translation>Remove filter...(show all again)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eine Liste ausdrucken...</source>
        <translation>Print a list...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Über...</source>
        <translation>About...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Über uns...</source>
        <translation>About us...</translation>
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
        <translation>Switch to film DVDs...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/DvdKind.cpp" line="+3"/>
        <source>Musik</source>
        <translation>Music</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Umschalten auf Musik-DVDs...</source>
        <translation>Switch to music DVDs...</translation>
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
        <translation>Switch to data DVDs...</translation>
    </message>
    <message>
        <location filename="../../src/app/ui/NavigatorBar.cpp" line="+30"/>
        <source>Zum ersten Satz springen (Datenbankanfang)...</source>
        <translation>Go to the first record (start of database)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10 Sätze zurück blättern...</source>
        <translation>Go back 10 records...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zum vorherigen Satz...</source>
        <translation>Go to the previous record...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zum nächsten Satz blättern...</source>
        <translation>Go to the next record...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10 Sätze vorwärts blättern...</source>
        <translation>Go forward 10 records...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zum letzten Satz (Datenbankende)...</source>
        <translation>Go to the last record (end of database)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neuen Satz einfügen...</source>
        <translation>Insert a new record...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satz löschen....</source>
        <translation>Delete record....</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Satz speichern...</source>
        <translation>Save record...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Editieren abbrechen....</source>
        <translation>Cancel editing....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diesen Satz merken..</source>
        <translation>Remember this record..</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zum gemerkten Satz springen...</source>
        <translation>Go to the remembered record...</translation>
    </message>
    <message>
        <location filename="../../src/app/ui/RecordPage.cpp" line="+34"/>
        <source>DVD-Nr.</source>
        <translation>DVD No.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+82"/>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+1"/>
        <source>Kurzbeschreibung</source>
        <translation>Short description</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+3"/>
        <source>Serie</source>
        <translation>Series</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+1"/>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="-3"/>
        <source>Eigentümer</source>
        <translation>Owner</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+17"/>
        <location line="+8"/>
        <source>Verlag</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="-9"/>
        <location line="+8"/>
        <source>Produzent</source>
        <translation>Producer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="-7"/>
        <source>Drehbuch</source>
        <translation>Screenplay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musikproduzent</source>
        <translation>Music producer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="-5"/>
        <source>Regie</source>
        <translation>Director</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erfassungsdatum</source>
        <translation>Date entered</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+4"/>
        <location line="+9"/>
        <source>Produktionsdatum</source>
        <translation>Production date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spielzeit (Min.)</source>
        <translation>Running time (min.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl DVDs</source>
        <translation>Number of DVDs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preis </source>
        <translation>Price </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altersfreigabe</source>
        <translation>Age rating</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gruppenzuord.</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="-20"/>
        <source>Technische Qualität</source>
        <translation>Technical quality</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+1"/>
        <source>Künstlerische Qualität</source>
        <translation>Artistic quality</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soundformat</source>
        <translation>Sound format</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ländercode</source>
        <translation>Region code</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+9"/>
        <source>Bildformat</source>
        <translation>Picture format</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="-2"/>
        <source>Filmformat</source>
        <translation>Film format</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+7"/>
        <source>US-Ratings</source>
        <translation>US ratings</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+0"/>
        <source>Anamorph</source>
        <translation>Anamorphic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>THX</source>
        <translation>THX</translation>
    </message>
    <message>
        <location filename="../../src/catalogue/CatalogueSession.cpp" line="+505"/>
        <source>Suchbegriff in Film-DVD`s nicht gefunden !</source>
        <translation>Search term not found in the film DVDs !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suchbegriff in Musik-DVD`s nicht gefunden !</source>
        <translation>Search term not found in the music DVDs !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suchbegriff in Daten-DVD`s nicht gefunden !</source>
        <translation>Search term not found in the data DVDs !</translation>
    </message>
    <message>
        <location filename="../../src/catalogue/DvdKind.cpp" line="-6"/>
        <source>Film-DVDs</source>
        <translation>Film DVDs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Meine Film-DVDs !</source>
        <translation>My film DVDs !</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Film-DVDs ausgewählt</source>
        <translation>Film DVDs selected</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lange Beschreibung / Schauspieler / Crew</source>
        <translation>Long description / Cast / Crew</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musik-DVDs</source>
        <translation>Music DVDs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Meine Musik-DVDs &amp;&amp; CDs !</source>
        <translation>My music DVDs &amp;&amp; CDs !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musik-DVDs ausgewählt</source>
        <translation>Music DVDs selected</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lange Beschreibung / Interpreten / Crew</source>
        <translation>Long description / Performers / Crew</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daten-DVDs</source>
        <translation>Data DVDs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Meine Daten-DVDs &amp;&amp; CDs !</source>
        <translation>My data DVDs &amp;&amp; CDs !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daten-DVDs ausgewählt</source>
        <translation>Data DVDs selected</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lange Beschreibung / Inhaltsangaben</source>
        <translation>Long description / Contents</translation>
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
        <translation>Text file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV Datei</source>
        <translation>CSV file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DIF Datei</source>
        <translation>DIF file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SYLK Datei</source>
        <translation>SYLK file</translation>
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
        <translation>Clipboard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DBF (Dbase/FoxPro)</source>
        <translation>DBF (dBase/FoxPro)</translation>
    </message>
    <message>
        <location filename="../../src/maintenance/ui/MaintenanceCommands.cpp" line="+32"/>
        <source>Backup</source>
        <translation>&amp;Backup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup zurückladen ...</source>
        <translation>Re&amp;store backup ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reorganisieren</source>
        <translation>&amp;Reorganise</translation>
    </message>
    <message>
        <location filename="../../src/printing/ui/ReportDesigner.cpp" line="+36"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Datenfeld</source>
        <translation>Data field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>RichText</source>
        <translation>Rich text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Doppellinie</source>
        <translation>Double line</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Systemvariable</source>
        <translation>System variable</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Links ausrichten</source>
        <translation>Align left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rechts ausrichten</source>
        <translation>Align right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal zentrieren</source>
        <translation>Centre horizontally</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oben ausrichten</source>
        <translation>Align top</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unten ausrichten</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertikal zentrieren</source>
        <translation>Centre vertically</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gleiche Breite</source>
        <translation>Same width</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gleiche Höhe</source>
        <translation>Same height</translation>
    </message>
    <message>
        <location filename="../../cli/CatalogueCommands.cpp" line="+31"/>
        <source>Fehler beim Öffnen von </source>
        <translation>Error opening </translation>
    </message>
    <message>
        <location filename="../../cli/ExportCommand.cpp" line="+249"/>
        <source>%d Sätze wurden exportiert!</source>
        <translation>%d records were exported!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%d Zeichen ohne Entsprechung im Zeichensatz Windows-1252 wurden als &quot;?&quot; geschrieben.</source>
        <translation>%d characters with no equivalent in the Windows-1252 character set were written as &quot;?&quot;.</translation>
    </message>
    <message>
        <location filename="../../cli/RecordCommands.cpp" line="+103"/>
        <source>Satz löschen ?</source>
        <translation>Delete record ?</translation>
    </message>
    <message>
        <location filename="../../src/fulltext/Quelvan.cpp" line="+16"/>
        <source>Code array full</source>
        <translation>Code array full</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inconsistent Blob size</source>
        <translation>Inconsistent blob size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decompress buffer too small</source>
        <translation>Decompression buffer too small</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capability not supported</source>
        <translation>Capability not supported</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text dataset is closed</source>
        <translation>Text dataset is closed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words dataset is closed</source>
        <translation>Words dataset is closed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dataset not supported</source>
        <translation>Dataset not supported</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dictionary invalidated</source>
        <translation>Dictionary invalidated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid block size</source>
        <translation>Invalid block size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid field name</source>
        <translation>Invalid field name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid parameter</source>
        <translation>Invalid parameter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Text DataSet</source>
        <translation>Invalid text dataset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Words DataSet</source>
        <translation>Invalid words dataset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Like not available</source>
        <translation>Like not available</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing parenthesis</source>
        <translation>Missing parenthesis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing quote</source>
        <translation>Missing quote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing string</source>
        <translation>Missing string</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cache not assigned</source>
        <translation>Cache not assigned</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TextLink not assigned</source>
        <translation>TextLink not assigned</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WordsLink not assigned</source>
        <translation>WordsLink not assigned</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No FieldNames specified</source>
        <translation>No FieldNames specified</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing IndexFieldName</source>
        <translation>Missing IndexFieldName</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties not found</source>
        <translation>Properties not found</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ReadOnly property</source>
        <translation>Read-only property</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Syntax error</source>
        <translation>Syntax error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many omit words</source>
        <translation>Too many omit words</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse not available</source>
        <translation>Reverse not available</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leading wildcard not supported</source>
        <translation>Leading wildcard not supported</translation>
    </message>
    <message>
        <location filename="../../src/catalogue/ColumnList.cpp" line="-23"/>
        <source>DVDNr.</source>
        <translation>DVD No.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Benutzermarkierung</source>
        <translation>User mark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DVD verfügbar</source>
        <translation>DVD available</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frei ab</source>
        <translation>Age rating</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kodierung</source>
        <translation>Coding</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Musikproduzend</source>
        <translation>Music producer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Schauspieler-Crew</source>
        <translation>Cast and crew</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sänger/Band/Crew</source>
        <translation>Singer/band/crew</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inhaltsbeschreibung</source>
        <translation>Contents</translation>
    </message>
</context>
<context>
    <name>TAppIcon</name>
    <message>
        <location filename="../../src/app/ui/AppIcon.cpp" line="+157"/>
        <source>Das Verzeichnis %1 kann nicht erstellt werden</source>
        <translation>The directory %1 cannot be created</translation>
    </message>
</context>
<context>
    <name>TAutoBackup</name>
    <message>
        <location filename="../../src/maintenance/AutoBackup.cpp" line="+84"/>
        <source>Der Ordner </source>
        <translation>The folder </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> kann nicht angelegt werden !</source>
        <translation> cannot be created !</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Fehler beim Packen von </source>
        <translation>Error while packing </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fehler beim Prüfen von </source>
        <translation>Error while checking </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei </source>
        <translation>The file </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> kann nicht geschrieben werden !</source>
        <translation> cannot be written !</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Das automatische Backup ist fehlgeschlagen:</source>
        <translation>The automatic backup failed:</translation>
    </message>
</context>
<context>
    <name>TAutoBackupOptions</name>
    <message>
        <location filename="../../src/maintenance/ui/AutoBackupOptions.cpp" line="+16"/>
        <source>Automatisches Backup</source>
        <translation>Automatic backup</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sichert den Katalog automatisch in ein geprüftes Backup-Archiv...</source>
        <translation>Backs the catalogue up automatically into a verified backup archive...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>beim Beenden des Programmes</source>
        <translation>when the program closes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>täglich beim ersten Start</source>
        <translation>daily, at the first start</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Programmordner</source>
        <translation>Program folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Ordner für die automatischen Backups; leer: der Programmordner...</source>
        <translation>The folder for the automatic backups; empty: the program folder...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ordner wählen...</source>
        <translation>Choose folder...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ordner</source>
        <translation>Folder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>So viele automatische Backups werden aufbewahrt; die ältesten werden erst gelöscht, wenn ein neues geprüft ist...</source>
        <translation>This many automatic backups are kept; the oldest are deleted only once a new one has been verified...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzahl aufbewahrter Backups</source>
        <translation>Number of backups kept</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Ordner für die automatischen Backups</source>
        <translation>Folder for the automatic backups</translation>
    </message>
</context>
<context>
    <name>TBackup</name>
    <message>
        <location filename="../../src/maintenance/Backup.cpp" line="+51"/>
        <source>Die Backup-Datei </source>
        <translation>Create the backup file </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> jetzt erzeugen ?</source>
        <translation> now ?</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Fertig</source>
        <translation>Done</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fehler beim Öffnen von </source>
        <translation>Error opening </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fehler beim Packen von </source>
        <translation>Error packing </translation>
    </message>
    <message>
        <source>Fehler beim Paramentieren der DZIP.DLL !</source>
        <translation type="vanished">Error setting the parameters of DZIP.DLL !</translation>
    </message>
    <message>
        <location line="+18"/>
        <source> Fehler beim Packen im %1-Aufruf (QuellFiles: </source>
        <translation> Error packing in the %1 call (source files: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZielFile: </source>
        <translation>target file: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fehler beim Packen im %1-Aufruf !</source>
        <translation>Error packing in the %1 call !</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fehler beim Prüfen von </source>
        <translation>Error checking </translation>
    </message>
</context>
<context>
    <name>TBackupChooser</name>
    <message>
        <location filename="../../src/maintenance/ui/BackupChooser.cpp" line="+27"/>
        <source>Backup zurückladen</source>
        <translation>Restore backup</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wählen Sie das Backup, dessen Katalog den jetzigen ersetzen soll. Der jetzige Katalog wird vorher in einem Ordner &quot;Sicherung_...&quot; aufbewahrt.</source>
        <translation>Choose the backup whose catalogue is to replace the current one. The current catalogue is kept beforehand in a folder &quot;Sicherung_...&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Datensätze</source>
        <translation>Records</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Datei</source>
        <comment>column of file names</comment>
        <translation>File</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation type="vanished">File</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>beschädigt</source>
        <translation>damaged</translation>
    </message>
</context>
<context>
    <name>TCatalogueSession</name>
    <message>
        <location filename="../../src/catalogue/CatalogueSession.cpp" line="-381"/>
        <source>Die letzte automatische DVD-Nummer 2147483647 ist erreicht; bitte geben Sie die DVD-Nummer selbst ein.</source>
        <translation>The last automatic DVD number 2147483647 has been reached; please enter the DVD number yourself.</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+222"/>
        <source>Suchtext eingeben</source>
        <translation>Enter search text</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>Wichtige Felder sind noch leer, Daten eingeben oder Neuanlage abbrechen !</source>
        <translation>Important fields are still empty: enter the data or cancel the new record !</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Die Einstellungsdatei kann nicht geschrieben werden: </source>
        <translation>The settings file cannot be written: </translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Der Datensatz wurde gespeichert, aber der Volltext-Index konnte nicht aktualisiert werden.</source>
        <translation>The record was saved, but the full-text index could not be updated.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Wechsel des DVD-Typs (Film, Musik, Daten) , zuvor gesetzter Filter abgeschaltet!</source>
        <translation>DVD type changed (film, music, data), the filter set before has been switched off!</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+3"/>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Angeklicktes Feld ist nicht indiziert, Sortierung nicht umgeschaltet !</source>
        <translation>The clicked field is not indexed, the sort order was not changed !</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Angeklicktes Feld ist nicht indiziert !</source>
        <translation>The clicked field is not indexed !</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Es existieren noch keine Datensätze zum Kopieren !</source>
        <translation>There are no records to copy yet !</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Kopieren Sie erst einen Satz !</source>
        <translation>Copy a record first !</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Satz eingefügt !</source>
        <translation>Record pasted !</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nicht´s gefunden</source>
        <translation>Nothing found</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suchbegriff in keiner DVD-Kategorie (Film-DVD, Musik- und Daten-DVD) gefunden !</source>
        <translation>Search term not found in any DVD category (film, music and data DVDs) !</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Treffer (%2 sec)</source>
        <translation>%1 hits (%2 sec)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Eingestelltes Limit von %1 Sätzen erreicht!</source>
        <translation>The set limit of %1 records has been reached!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>ACHTUNG, Fehler beim Volltext-Filtern!</source>
        <translation>WARNING, error during full-text filtering!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> Treffer</source>
        <translation> hits</translation>
    </message>
</context>
<context>
    <name>TCatalogueStore</name>
    <message>
        <location filename="../../src/catalogue/CatalogueStore.cpp" line="+30"/>
        <source>Das Verzeichnis kann nicht erstellt werden</source>
        <translation>The directory cannot be created</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fehler beim Erzeugen der Datenbank !</source>
        <translation>Error creating the database !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kann Datenbank </source>
        <translation>Database </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> nicht erzeugen, bitte System-Administrator informieren!</source>
        <translation> cannot be created, please inform your system administrator!</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Fehler beim updaten der Datenbank!</source>
        <translation>Error updating the database!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Katalog liegt auf einem schreibgeschützten Datenträger oder in einem schreibgeschützten Ordner und ist nur zum Ansehen, Suchen und Exportieren geöffnet.</source>
        <translation>The catalogue is on a write-protected medium or in a write-protected folder and has been opened for viewing, searching and exporting only.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fehler beim Öffnen von </source>
        <translation>Error opening </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Drücken Sie OK, um die Datenbank jetzt anzupassen....bitte haben Sie etwas Geduld...</source>
        <translation>Press OK to update the database now....please be patient...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Datenbank aktualisiert und erneut geöffnet !</source>
        <translation>Database updated and reopened !</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Neue Datenbank erzeugt !</source>
        <translation>New database created !</translation>
    </message>
</context>
<context>
    <name>TDatabaseUtils</name>
    <message>
        <location filename="../../src/catalogue/DatabaseUtils.cpp" line="+44"/>
        <source>Datenbank nicht vorhanden</source>
        <translation>Database not found</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenbank </source>
        <translation>Database </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> ist nicht vorhanden !</source>
        <translation> does not exist !</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Fehler beim exclusive Öffnen der </source>
        <translation>Error opening in exclusive mode: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Baue Index neu auf, bitte warten Sie....</source>
        <translation>Rebuilding the index, please wait....</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Fehler beim shareable Öffnen der </source>
        <translation>Error opening in shared mode: </translation>
    </message>
</context>
<context>
    <name>TFieldEditors</name>
    <message>
        <location filename="../../src/app/ui/FieldEditors.cpp" line="+56"/>
        <source>„%1“ im Feld „%2“ ist unvollständig oder passt nicht in das Feld. Bitte korrigieren Sie den Wert oder brechen Sie das Editieren ab.</source>
        <translation>“%1” in the field “%2” is incomplete or does not fit the field. Please correct the value or cancel editing.</translation>
    </message>
</context>
<context>
    <name>TFieldText</name>
    <message>
        <location filename="../../src/catalogue/FieldText.cpp" line="+92"/>
        <source>„%1“ kann nicht im Feld „%2“ gespeichert werden: erwartet wird %3.</source>
        <translation>“%1” cannot be stored in the field “%2”: %3 is expected.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ein Datum wie %1</source>
        <translation>a date such as %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>eine ganze Zahl</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>eine ganze Zahl von -32768 bis 32767</source>
        <translation>a whole number from -32768 to 32767</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>eine Zahl wie %1</source>
        <translation>a number such as %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ein Wert dieses Feldes</source>
        <translation>one of this field&apos;s values</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <location filename="../../src/app/ui/FormAbout.cpp" line="+20"/>
        <source>Katalog für DVDs und CDs</source>
        <translation>Catalogue for DVDs and CDs</translation>
    </message>
</context>
<context>
    <name>TFormImport</name>
    <message>
        <location filename="../../src/exchange/ui/FormImport.cpp" line="+30"/>
        <source>ASCII-Daten in Datenbank importieren</source>
        <translation>Import ASCII data into the database</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Datenbankfelder für Import auswählen !</source>
        <translation>Select the database fields for the import !</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Selektiertes Feld aus der Felderliste in die Importfelderliste übernehmen..</source>
        <translation>Move the selected field from the field list to the import field list..</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Trennzeichen</source>
        <translation>Separator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Komma</source>
        <translation>Comma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Semikolon</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zeichensatz:</source>
        <translation>Character set:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vorschau (die ersten fünf Zeilen)</source>
        <translation>Preview (the first five lines)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Felderliste</source>
        <translation>Field list</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importfelderliste</source>
        <translation>Import field list</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>(erkannt: %1)</source>
        <translation>(detected: %1)</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+14"/>
        <source>Vorgang abgebrochen !</source>
        <translation>Operation cancelled !</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+48"/>
        <source>Datenimport abgeschlossen !</source>
        <translation>Data import completed !</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Zeichensatz: %1</source>
        <translation>Character set: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Vorschau zeigt die ersten Zeilen der Datei in den Importfeldern. Import starten?</source>
        <translation>The preview shows the first lines of the file in the import fields. Start the import?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Lese Satz Nr. </source>
        <translation>Reading record no. </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>ESC gedrückt, Programmstop</source>
        <translation>ESC pressed, program stop</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Programm beenden?</source>
        <translation>Exit the program?</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <location filename="../../src/app/ui/FormMain.cpp" line="-195"/>
        <source>Drücken Sie den Knopf mit dem Pluszeichen (unten im Steuerelement) um einen neuen Datensatz zu erzeugen....</source>
        <translation>Press the button with the plus sign (at the bottom of the control) to create a new record....</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Hier sehen Sie, welchen DVD-Typ Sie zur Zeit anzeigen....</source>
        <translation>This shows which DVD type you are currently displaying....</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>1. Teil</source>
        <translation>Part 1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>2. Teil</source>
        <translation>Part 2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>3. Teil - Listenanzeige</source>
        <translation>Part 3 - List view</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Bild zeigen</source>
        <translation>Show picture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ein in der Datenbank gespeichertes Bild anzeigen...</source>
        <translation>Show a picture stored in the database...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fertig !</source>
        <translation>Done !</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zeigt die aktuelle Satznr...</source>
        <translation>Shows the current record no...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zeigt, wieviele Sätze insgesammt gespeichert sind...</source>
        <translation>Shows how many records are stored in total...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suchtext eingeben</source>
        <translation>Enter search text</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Geben Sie hier einen Suchbegriff für die Volltextsuche ein und drücken Sie abschliessend ENTER.....</source>
        <translation>Enter a search term for the full-text search here and then press ENTER.....</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Über</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>PlainText switched</source>
        <translation>Plain text switched</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>BenutzerdefiniertFeld1</source>
        <translation>UserDefinedField1</translation>
    </message>
    <message>
        <location line="+265"/>
        <source>Fehler beim Programm beenden...</source>
        <translation>Error while exiting the program...</translation>
    </message>
</context>
<context>
    <name>TFormPicView</name>
    <message>
        <location filename="../../src/pictures/ui/FormPicView.cpp" line="+22"/>
        <source>OriginalGrösse</source>
        <translation>Original size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormProgrammOptionen</name>
    <message>
        <location filename="../../src/app/ui/FormProgrammOptionen.cpp" line="+35"/>
        <source>Einstellungen / Optionen</source>
        <translation>Settings / Options</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Geben Sie hier eine Feldüberschrift für das %1. Benutzerdefinierte Feld (UD%1) ein..</source>
        <translation>Enter a field caption for user-defined field %1 (UD%1) here..</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feldüberschirft für Feld%1</source>
        <translation>Field caption for field %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maushilfe</source>
        <translation>Mouse help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soll die Maushilfe (Sprechblasen) aktiviert sein, dann hier ankreuzen...</source>
        <translation>Tick here if the mouse help (tooltips) is to be switched on...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Geben Sie hier eine Verzögerungszeit (in Sek.) ein, nach der die Maushilfe angezeigt werden soll...</source>
        <translation>Enter a delay (in sec.) here after which the mouse help is to be shown...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verzögerungszeit für Maushilfe</source>
        <translation>Delay for mouse help</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Geben Sie hier eine Zeit in Sek. an, die die Maushilfe angezeigt bleiben soll...</source>
        <translation>Enter a time in sec. here for which the mouse help is to stay visible...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigezeit für Maushilfe</source>
        <translation>Display time for mouse help</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DVDNr. automatisch hochzählen</source>
        <translation>Count up the DVD no. automatically</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zählt die DVD-Nr. bei der Erfassung automatisch hoch....</source>
        <translation>Counts up the DVD no. automatically when records are entered....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lücken beim Hochzählen der DVDNr. nutzen</source>
        <translation>Use gaps when counting up the DVD no.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zählt die DVD-Nr. bei der Erfassung automatisch hoch und nutzt frei gewordene Nummern......</source>
        <translation>Counts up the DVD no. automatically when records are entered and reuses numbers that have become free......</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bild automatisch laden (in 2. Teil)</source>
        <translation>Load picture automatically (in Part 2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lädt beim Blättern automatisch in der Datenbank gespeicherte Bilder in die Anzeige....</source>
        <translation>Loads pictures stored in the database into the display automatically while browsing....</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cover in der Listenanzeige zeigen</source>
        <translation>Show covers in the list view</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeigt in der Listenanzeige zu jedem Datensatz ein kleines Cover....</source>
        <translation>Shows a small cover next to each record in the list view....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formatierter Text (RTF) in Memofeldern</source>
        <translation>Formatted text (RTF) in memo fields</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Übernimmt formatierten Text (RTF) über die Zwischenablage...</source>
        <translation>Takes formatted text (RTF) over from the clipboard...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unterstützter Grafiktyp</source>
        <translation>Supported picture type</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wenn Sie BMP-Bilder der Datenbank zuordnen möchten (als Cover)...</source>
        <translation>If you want to assign BMP pictures to the database (as covers)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wenn Sie JPG-Bilder der Datenbank zuordnen möchten (als Cover)...</source>
        <translation>If you want to assign JPG pictures to the database (as covers)...</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Feld%1</source>
        <translation>Field%1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Jetzt überprüfen, ob das richtige Grafikformat in der Datenbank gespeichert ist ?</source>
        <translation>Check now whether the right picture format is stored in the database ?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ACHTUNG, ändern Sie den Grafiktype im Reporteditor (rechte Maustaste auf dem Picture-Objekt/Feld) entsprechend dieser Auswahl!</source>
        <translation>WARNING, change the picture type in the report editor (right mouse button on the picture object/field) to match this selection!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Führen Sie nach dem Neustart des Programmes die Reorganisation der Datenbank durch (Datei-&gt;Reorganisieren)!</source>
        <translation>After the program has restarted, reorganise the database (File-&gt;Reorganise)!</translation>
    </message>
</context>
<context>
    <name>TGuiUserInterface</name>
    <message>
        <location filename="../../src/controls/ui/GuiUserInterface.cpp" line="+76"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bestätigen</source>
        <translation>Confirm</translation>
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
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>THTMLPreview</name>
    <message>
        <location filename="../../src/exchange/ui/HTMLPreview.cpp" line="+30"/>
        <source>Default text</source>
        <translation>Default text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non-visited link</source>
        <translation>Unvisited link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visited link</source>
        <translation>Visited link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active link</source>
        <translation>Active link</translation>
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
        <translation>The help file </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> fehlt.</source>
        <translation> is missing.</translation>
    </message>
</context>
<context>
    <name>TKindGrid</name>
    <message>
        <location filename="../../src/app/ui/KindGrid.cpp" line="+21"/>
        <source>Hier sehen Sie Ihre eingegebenen Daten, Doppelklick springt zur Einzelsatzanzeige ...</source>
        <translation>Here you see the data you have entered; a double-click jumps to the single record view ...</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>Der Datensatz wird in der Liste nicht mehr angezeigt, die Notizen wurden nicht gespeichert.</source>
        <translation>The record is no longer shown in the list; the notes were not saved.</translation>
    </message>
</context>
<context>
    <name>TMaintenanceCommands</name>
    <message>
        <location filename="../../src/maintenance/ui/MaintenanceCommands.cpp" line="+24"/>
        <source>%1 Datensätze aus %2 zurückgeladen.</source>
        <translation>%1 records restored from %2.</translation>
    </message>
</context>
<context>
    <name>TNavigatorBar</name>
    <message>
        <location filename="../../src/app/ui/NavigatorBar.cpp" line="-6"/>
        <source>Satz löschen ?</source>
        <translation>Delete record ?</translation>
    </message>
</context>
<context>
    <name>TNotesPopup</name>
    <message>
        <location filename="../../src/app/ui/NotesPopup.cpp" line="+38"/>
        <source>F</source>
        <translation>B</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fett (Strg+B)</source>
        <translation>Bold (Ctrl+B)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>K</source>
        <translation>I</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kursiv (Strg+I)</source>
        <translation>Italic (Ctrl+I)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Aufzählung</source>
        <translation>Bulleted list</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TPictureCommands</name>
    <message>
        <location filename="../../src/pictures/ui/PictureCommands.cpp" line="+69"/>
        <source>Zugeordnetes Bild anzeigen</source>
        <translation>Show assigned picture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bild auf Festplatte speichern</source>
        <translation>S&amp;ave picture to disk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bild in Datenbank einlesen</source>
        <translation>Load picture into database</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bild aus Datenbank löschen</source>
        <translation>Delete picture from database</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bild aus Zwischenablage einfügen</source>
        <translation>Paste picture from clipboard</translation>
    </message>
    <message>
        <location line="+94"/>
        <location line="+23"/>
        <source>Achtung, dieser Datensatz enthält schon ein Bild, jetzt überschreiben ?</source>
        <translation>Warning, this record already contains a picture, overwrite it now ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zwischenablage</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Fehler beim Speichern des Bildes (</source>
        <translation type="vanished">Error saving the picture (</translation>
    </message>
    <message>
        <source>) !</source>
        <translation type="vanished">) !</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Die Zwischenablage enthält kein Bild !</source>
        <translation>The clipboard holds no picture !</translation>
    </message>
    <message>
        <location line="+137"/>
        <source> Bilder konnten nicht gelesen werden und bleiben, wie sie sind !</source>
        <translation> pictures could not be read and stay as they are !</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Bilder wurden konvertiert, das Programm wird jetzt erneut gestartet... !</source>
        <translation> pictures were converted, the program will now restart... !</translation>
    </message>
</context>
<context>
    <name>TPictureConverter</name>
    <message>
        <location filename="../../src/pictures/PictureConverter.cpp" line="+67"/>
        <location line="+3"/>
        <location line="+9"/>
        <source>Fehler beim Konvertieren der Bilder !</source>
        <translation>Error converting the pictures !</translation>
    </message>
</context>
<context>
    <name>TPictureStore</name>
    <message>
        <location filename="../../src/pictures/PictureStore.cpp" line="+40"/>
        <source>Fehler beim Speichern des Bildes (</source>
        <translation>Error saving the picture (</translation>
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
        <translation>Choose a term here, or enter a new term by opening the list, typing the new term and then pressing ENTER.....</translation>
    </message>
</context>
<context>
    <name>TReorganisation</name>
    <message>
        <location filename="../../src/maintenance/Reorganisation.cpp" line="+27"/>
        <source>Achtung, das Reorganisieren kann länger daueren, fortfahren ?</source>
        <translation>Warning, reorganising can take a while, continue ?</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Fertig</source>
        <translation>Done</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fehler beim Öffnen von </source>
        <translation>Error opening </translation>
    </message>
</context>
<context>
    <name>TReportCommands</name>
    <message>
        <source>Seiten werden erstellt...</source>
        <translation type="vanished">Creating pages...</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation type="vanished">Page %1 of %2</translation>
    </message>
    <message>
        <location filename="../../src/printing/ui/ReportCommands.cpp" line="+53"/>
        <source>Reportformular speichern ?</source>
        <translation>Save report form ?</translation>
    </message>
</context>
<context>
    <name>TReportDesigner</name>
    <message>
        <location filename="../../src/printing/ui/ReportDesigner.cpp" line="+15"/>
        <source>Ausdruckslisten erstellen</source>
        <translation>Create print lists</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+244"/>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="-242"/>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wiederherstellen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Ausrichten</source>
        <translation>&amp;Align</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>An Elementkanten einrasten</source>
        <translation>Snap to element edges</translation>
    </message>
    <message>
        <location line="+110"/>
        <location line="+157"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="-126"/>
        <source>Element einfügen</source>
        <translation>Insert element</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Verschieben</source>
        <translation>Move</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Größe ändern</source>
        <translation>Resize</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+54"/>
        <source>Bandhöhe</source>
        <translation>Band height</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Fett</source>
        <translation>Bold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kursiv</source>
        <translation>Italic</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Zentriert</source>
        <translation>Centred</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeilenumbruch</source>
        <translation>Word wrap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mit Inhalt wachsen</source>
        <translation>Grow with content</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feld</source>
        <translation>Field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
</context>
<context>
    <name>TReportPreview</name>
    <message>
        <location filename="../../src/printing/ui/ReportPreview.cpp" line="+51"/>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+123"/>
        <source>Als PDF speichern</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>Erste Seite</source>
        <translation>First page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vorherige Seite</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> von %1 </source>
        <translation> of %1 </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nächste Seite</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letzte Seite</source>
        <translation>Last page</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Seiten werden erstellt...</source>
        <translation>Preparing pages...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TRestore</name>
    <message>
        <location filename="../../src/maintenance/Restore.cpp" line="+47"/>
        <source>Der Ordner </source>
        <translation>The folder </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> kann nicht angelegt werden !</source>
        <translation> cannot be created !</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Kein temporärer Ordner für </source>
        <translation>No temporary folder for </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das Archiv </source>
        <translation>The archive </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> kann nicht zurückgeladen werden !</source>
        <translation> cannot be restored !</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+21"/>
        <source>Fehler beim Öffnen von </source>
        <translation>Error opening </translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+6"/>
        <source>Die Datei </source>
        <translation>The file </translation>
    </message>
    <message>
        <location line="-6"/>
        <source> kann nicht gesichert werden !</source>
        <translation> cannot be backed up !</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> kann nicht geschrieben werden !</source>
        <translation> cannot be written !</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Der zurückgeladene Katalog enthält nicht alle Datensätze !</source>
        <translation>The restored catalogue does not contain all the records !</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Volltextindex kann nicht neu aufgebaut werden !</source>
        <translation>The full-text index cannot be rebuilt !</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Fehler beim Zurückladen von </source>
        <translation>Error restoring </translation>
    </message>
</context>
<context>
    <name>TSemicolonImport</name>
    <message>
        <location filename="../../src/exchange/SemicolonImport.cpp" line="+106"/>
        <location line="+6"/>
        <source> Fehler beim Importieren aus DVD.ADT !</source>
        <translation> Error importing from DVD.ADT !</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Zeile %1: </source>
        <translation>Line %1: </translation>
    </message>
</context>
<context>
    <name>TStatus4Frm</name>
    <message>
        <location filename="../../src/controls/ui/Status4Frm.cpp" line="+49"/>
        <location line="+18"/>
        <source>Bearbeitungs-Status</source>
        <translation>Processing status</translation>
    </message>
</context>
<context>
    <name>TStatusWindow</name>
    <message>
        <location filename="../../src/maintenance/Backup.cpp" line="-102"/>
        <location line="+3"/>
        <source>Von </source>
        <translation>From </translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Packe Datei(en)....Bitte warten...</source>
        <translation>Packing file(s)....Please wait...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nach </source>
        <translation>To </translation>
    </message>
    <message>
        <location filename="../../src/maintenance/AutoBackup.cpp" line="-114"/>
        <source>Automatisches Backup nach </source>
        <translation>Automatic backup to </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatisches Backup....Bitte warten...</source>
        <translation>Automatic backup....Please wait...</translation>
    </message>
</context>
<context>
    <name>TTimedMessage</name>
    <message>
        <location filename="../../src/controls/ui/TimedMessage.cpp" line="+29"/>
        <source>Ereignisnachricht</source>
        <translation>Event message</translation>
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
        <translation>That clicking the heading of the title or DVD number column in the list view switches the sort order....?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dass Sie mit Strg+Alt+C einen Datensatz kopieren und ihn mit Strg+Alt+V als neuen Datensatz wieder einfügen können....?</source>
        <translation>That you can copy a record with Ctrl+Alt+C and paste it back in as a new record with Ctrl+Alt+V....?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Daß man Verbesserungswünsche zu unseren Programmen direkt an den Programmierer (Support) stellen kann...?</source>
        <translation>That you can send suggestions for improving our programs directly to the programmer (support)...?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Daß Movarix sowie die meisten unserer anderen Programme ständig weiterentwickelt werden..?</source>
        <translation>That Movarix, like most of our other programs, is being developed further all the time..?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dass Sie die Beschreibung in der Listenanzeige mit einem Doppelklick auf ihre Spalte in einem eigenen Fenster bearbeiten können....?</source>
        <translation>That you can edit the description in the list view in a window of its own by double-clicking its column....?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dass in Movarix ein sehr mächtiger Reportgenerator zur Verfügung steht...?</source>
        <translation>That Movarix comes with a very powerful report generator...?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dass neue Begriffe, die Sie bei Gruppe, Qualität, Genre oder Soundformat eintippen, in die Auswahlliste aufgenommen und beim nächsten Start wieder angeboten werden....?</source>
        <translation>That new terms you type in for group, quality, genre or sound format are added to the selection list and offered again at the next start....?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Daß wir uns über Ihre Meinung zu  diesem Programm sehr freuen ....?</source>
        <translation>That we would be very glad to hear your opinion of this program ....?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dass  dieses Programm über eine sehr schnelle und leistungsfähige Volltext-Suche / Volltext-Filterung verfügt....?</source>
        <translation>That this program has a very fast and powerful full-text search / full-text filter....?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dass dieses Programm aus der Praxis kommt und für Praktiker entwickelt wurde....?</source>
        <translation>That this program grew out of practical experience and was developed for practical use....?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dass Movarix Film-, Musik- und Daten-DVDs in einem Katalog verwaltet und Sie mit den Knöpfen Filme, Musik und Daten der Werkzeugleiste zwischen den drei Arten wechseln....?</source>
        <translation>That Movarix keeps film, music and data DVDs in one catalogue and you switch between the three kinds with the Films, Music and Data buttons on the toolbar....?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tips und Tricks</source>
        <translation>Tips and Tricks</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Wußten Sie schon ?</source>
        <translation>Did you know ?</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+4"/>
        <source>&amp;Weitere Tips beim nächsten Start zeigen?</source>
        <translation>&amp;Show more tips at the next start?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mehr</source>
        <translation>More</translation>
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
        <translation>1 (very good)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 (gut)</source>
        <translation>2 (good)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3 (befriedigend)</source>
        <translation>3 (satisfactory)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>4 (ausreichend)</source>
        <translation>4 (adequate)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>5 (mangelhaft)</source>
        <translation>5 (poor)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6 (ungenügend)</source>
        <translation>6 (unsatisfactory)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Gruppe</source>
        <translation>Group</translation>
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
        <translation>Export Manager</translation>
    </message>
    <message>
        <location line="-852"/>
        <source>New format value</source>
        <translation>New format value</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Value:</source>
        <translation>Enter value:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTML template file (*.htf)</source>
        <translation>HTML template file (*.htf)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load HTML template</source>
        <translation>Load HTML template</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as HTML template</source>
        <translation>Save as HTML template</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Export &amp;Type</source>
        <translation>Export &amp;Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;elder</source>
        <translation>F&amp;ields</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Formats</source>
        <translation>&amp;Formats</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;HTML Optionen</source>
        <translation>&amp;HTML Options</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Excel Optionen</source>
        <translation>&amp;Excel Options</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Word/RTFOptionen</source>
        <translation>Word/RTF Options</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;SQL Optionen</source>
        <translation>&amp;SQL Options</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sätze exportiert:</source>
        <translation>Records exported:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Start Export</source>
        <translation>&amp;Start Export</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <location line="-630"/>
        <source> Export nach  </source>
        <translation> Export to  </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Auswählen...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nach dem Export öffnen</source>
        <translation>Open after export</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nach dem Export ausdrucken</source>
        <translation>Print after export</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ziel-/Exportdatei (mit Suffix)</source>
        <translation>Target/export file (with extension)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Verfügbare Felder:</source>
        <translation>Available fields:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zu exportierende Felder:</source>
        <translation>Fields to export:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Anwender</source>
        <translation>User</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leeren</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Ausführenoptionen</source>
        <translation>Commit options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausführen nach</source>
        <translation>Commit after</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ausführen nach Script</source>
        <translation>Commit after script</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sätzen</source>
        <translation>records</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausführen Statement</source>
        <translation>Commit statement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tabelle erzeugen</source>
        <translation>Create table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> statement anfügen</source>
        <translation> statement included</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tabellenname</source>
        <translation>Table name</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Exportiere Null-Werte als</source>
        <translation>Export null values as</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kopfzeilen</source>
        <translation>Header lines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fusszeilen</source>
        <translation>Footer lines</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Als Vorlage speichern</source>
        <translation>Save as template</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vorlage laden</source>
        <translation>Load template</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vorlagen</source>
        <translation>Templates</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kopftext</source>
        <translation>Header text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fusstext</source>
        <translation>Footer text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Basis</source>
        <translation>&amp;Basic</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Benutzte Kaskaden-Stil-Vorlagen </source>
        <translation>Cascading style sheets used </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intern</source>
        <translation>Internal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extern</source>
        <translation>External</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Style sheets (*.css);;All files (*)</source>
        <translation>Style sheets (*.css);;All files (*)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>CSS Dateiname</source>
        <translation>CSS file name</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Körper Einstellungen</source>
        <translation>Body settings</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pictures (*.gif *.jpg *.jpeg *.bmp)</source>
        <translation>Pictures (*.gif *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+19"/>
        <source>Erweiterte Attribute</source>
        <translation>Extended attributes</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schriftname</source>
        <translation>Font name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tabellen-Optionen</source>
        <translation>Table options</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Zellenfüllung</source>
        <translation>Cell padding</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell spacing</source>
        <translation>Cell spacing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Multidatei export</source>
        <translation>Multi-file export</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Benutze Multidatei export</source>
        <translation>Use multi-file export</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Maximal</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sätze in einer Datei</source>
        <translation>records per file</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Erweitert</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Seitenkopf</source>
        <translation>Page header</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seitenfuss</source>
        <translation>Page footer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Vorgewählte Schrift</source>
        <translation>Default font</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+8"/>
        <source>Zeilenkopf-Schrift</source>
        <translation>Row header font</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>wählen...</source>
        <translation>choose...</translation>
    </message>
    <message>
        <location line="+300"/>
        <source>Exportiere Daten...</source>
        <translation>Exporting data...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>%d Sätze wurden exportiert!</source>
        <translation>%d records were exported!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%d Zeichen ohne Entsprechung im Zeichensatz Windows-1252 wurden als &quot;?&quot; geschrieben.</source>
        <translation>%d characters with no equivalent in the Windows-1252 character set were written as &quot;?&quot;.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Abort export?</source>
        <translation>Abort export?</translation>
    </message>
</context>
<context>
    <name>TrbProgressDialog</name>
    <message>
        <location filename="../../src/fulltext/ui/ProgressDialog.cpp" line="+119"/>
        <source>Indexing ...</source>
        <translation>Indexing ...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+36"/>
        <source>Building</source>
        <translation>Building</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>TrbProgressDlg</name>
    <message>
        <location filename="../../src/fulltext/ui/ProgressDlg.cpp" line="+48"/>
        <source>Building</source>
        <translation>Building</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Word Count</source>
        <translation>Word Count</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory (kb)</source>
        <translation>Memory (kb)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Elapsed Time</source>
        <translation> Elapsed Time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Mem (kb)</source>
        <translation>Max Mem (kb)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reading</source>
        <translation>Reading</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writing</source>
        <translation>Writing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Auto Close</source>
        <translation>Auto Close</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Shrink</source>
        <translation>Shrink</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Expand</source>
        <translation>Expand</translation>
    </message>
</context>
</TS>
