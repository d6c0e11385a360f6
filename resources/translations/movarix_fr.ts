<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de">
<context>
    <name>Movarix</name>
    <message>
        <location filename="../../src/app/ui/FormMain.cpp" line="+250"/>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liste drucken</source>
        <translation>Im&amp;primer la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report erstellen/ändern</source>
        <translation>Créer/modifier un &amp;rapport</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Beenden</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart</source>
        <translation>Redé&amp;marrer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bearbeiten</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filtern</source>
        <translation>Fil&amp;trer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter-Reset</source>
        <translation>Annuler le &amp;filtre</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+58"/>
        <source>Kopieren</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+57"/>
        <source>Einfügen</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Ansicht</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Toolbar sichtbar</source>
        <translation>&amp;Barre d’outils visible</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Einstellungen</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sprache/Language</source>
        <translation>&amp;Langue/Language</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>Hilfe</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tips</source>
        <translation>&amp;Astuces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Über</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Call the Optionsmenu....</source>
        <translation>Ouvrir le menu des options....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ende</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dieses Programm beenden....</source>
        <translation>Quitter ce programme....</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Datensatz kopieren</source>
        <translation>Copier l’enregistrement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datensatz einfügen</source>
        <translation>Coller l’enregistrement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Filter aufheben...(wieder alle anzeigen)</source>
        <translation>Annuler le filtre...(tout afficher de nouveau)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eine Liste ausdrucken...</source>
        <translation>Imprimer une liste...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Über...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Über uns...</source>
        <translation>À propos de nous...</translation>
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
        <translation>Passer aux DVD de films...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/DvdKind.cpp" line="+3"/>
        <source>Musik</source>
        <translation>Musique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Umschalten auf Musik-DVDs...</source>
        <translation>Passer aux DVD de musique...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/DvdKind.cpp" line="+3"/>
        <source>Daten</source>
        <translation>Données</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Umschalten auf Daten-DVDs...</source>
        <translation>Passer aux DVD de données...</translation>
    </message>
    <message>
        <location filename="../../src/app/ui/NavigatorBar.cpp" line="+30"/>
        <source>Zum ersten Satz springen (Datenbankanfang)...</source>
        <translation>Aller au premier enregistrement (début de la base de données)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10 Sätze zurück blättern...</source>
        <translation>Reculer de 10 enregistrements...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zum vorherigen Satz...</source>
        <translation>À l’enregistrement précédent...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zum nächsten Satz blättern...</source>
        <translation>Avancer à l’enregistrement suivant...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10 Sätze vorwärts blättern...</source>
        <translation>Avancer de 10 enregistrements...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zum letzten Satz (Datenbankende)...</source>
        <translation>Au dernier enregistrement (fin de la base de données)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neuen Satz einfügen...</source>
        <translation>Insérer un nouvel enregistrement...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satz löschen....</source>
        <translation>Supprimer l’enregistrement....</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Satz speichern...</source>
        <translation>Sauvegarder l’enregistrement...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Editieren abbrechen....</source>
        <translation>Annuler la modification....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diesen Satz merken..</source>
        <translation>Mémoriser cet enregistrement..</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zum gemerkten Satz springen...</source>
        <translation>Aller à l’enregistrement mémorisé...</translation>
    </message>
    <message>
        <location filename="../../src/app/ui/RecordPage.cpp" line="+34"/>
        <source>DVD-Nr.</source>
        <translation>N° DVD</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+82"/>
        <source>Titel</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+1"/>
        <source>Kurzbeschreibung</source>
        <translation>Description courte</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+3"/>
        <source>Serie</source>
        <translation>Série</translation>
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
        <translation>Propriétaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+17"/>
        <location line="+8"/>
        <source>Verlag</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="-9"/>
        <location line="+8"/>
        <source>Produzent</source>
        <translation>Producteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="-7"/>
        <source>Drehbuch</source>
        <translation>Scénario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musikproduzent</source>
        <translation>Producteur musical</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="-5"/>
        <source>Regie</source>
        <translation>Réalisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erfassungsdatum</source>
        <translation>Date de saisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+4"/>
        <location line="+9"/>
        <source>Produktionsdatum</source>
        <translation>Date de production</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spielzeit (Min.)</source>
        <translation>Durée (min)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl DVDs</source>
        <translation>Nombre de DVD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preis </source>
        <translation>Prix </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altersfreigabe</source>
        <translation>Limite d’âge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gruppenzuord.</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="-20"/>
        <source>Technische Qualität</source>
        <translation>Qualité technique</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+1"/>
        <source>Künstlerische Qualität</source>
        <translation>Qualité artistique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soundformat</source>
        <translation>Format sonore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ländercode</source>
        <translation>Code régional</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+9"/>
        <source>Bildformat</source>
        <translation>Format d’image</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="-2"/>
        <source>Filmformat</source>
        <translation>Format du film</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+7"/>
        <source>US-Ratings</source>
        <translation>Classification US</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/catalogue/ColumnList.cpp" line="+0"/>
        <source>Anamorph</source>
        <translation>Anamorphique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>THX</source>
        <translation>THX</translation>
    </message>
    <message>
        <location filename="../../src/catalogue/CatalogueSession.cpp" line="+505"/>
        <source>Suchbegriff in Film-DVD`s nicht gefunden !</source>
        <translation>Terme de recherche introuvable dans les DVD de films&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suchbegriff in Musik-DVD`s nicht gefunden !</source>
        <translation>Terme de recherche introuvable dans les DVD de musique&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suchbegriff in Daten-DVD`s nicht gefunden !</source>
        <translation>Terme de recherche introuvable dans les DVD de données&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/catalogue/DvdKind.cpp" line="-6"/>
        <source>Film-DVDs</source>
        <translation>DVD de &amp;films</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Meine Film-DVDs !</source>
        <translation>Mes DVD de films&#xa0;!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Film-DVDs ausgewählt</source>
        <translation>DVD de films sélectionnés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lange Beschreibung / Schauspieler / Crew</source>
        <translation>Description détaillée / Acteurs / Équipe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musik-DVDs</source>
        <translation>DVD de &amp;musique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Meine Musik-DVDs &amp;&amp; CDs !</source>
        <translation>Mes DVD &amp;&amp; CD de musique&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musik-DVDs ausgewählt</source>
        <translation>DVD de musique sélectionnés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lange Beschreibung / Interpreten / Crew</source>
        <translation>Description détaillée / Interprètes / Équipe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daten-DVDs</source>
        <translation>DVD de &amp;données</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Meine Daten-DVDs &amp;&amp; CDs !</source>
        <translation>Mes DVD &amp;&amp; CD de données&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daten-DVDs ausgewählt</source>
        <translation>DVD de données sélectionnés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lange Beschreibung / Inhaltsangaben</source>
        <translation>Description détaillée / Contenu</translation>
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
        <translation>Fichier texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV Datei</source>
        <translation>Fichier CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DIF Datei</source>
        <translation>Fichier DIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SYLK Datei</source>
        <translation>Fichier SYLK</translation>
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
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DBF (Dbase/FoxPro)</source>
        <translation>DBF (dBASE/FoxPro)</translation>
    </message>
    <message>
        <location filename="../../src/maintenance/ui/MaintenanceCommands.cpp" line="+32"/>
        <source>Backup</source>
        <translation>&amp;Sauvegarde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup zurückladen ...</source>
        <translation>Res&amp;taurer une sauvegarde ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reorganisieren</source>
        <translation>Réor&amp;ganiser</translation>
    </message>
    <message>
        <location filename="../../src/printing/ui/ReportDesigner.cpp" line="+36"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Datenfeld</source>
        <translation>Champ de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memo</source>
        <translation>Mémo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>RichText</source>
        <translation>Texte enrichi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Linie</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Doppellinie</source>
        <translation>Double ligne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Systemvariable</source>
        <translation>Variable système</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Links ausrichten</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rechts ausrichten</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal zentrieren</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oben ausrichten</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unten ausrichten</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertikal zentrieren</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gleiche Breite</source>
        <translation>Même largeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gleiche Höhe</source>
        <translation>Même hauteur</translation>
    </message>
    <message>
        <location filename="../../cli/CatalogueCommands.cpp" line="+31"/>
        <source>Fehler beim Öffnen von </source>
        <translation>Erreur à l’ouverture de </translation>
    </message>
    <message>
        <location filename="../../cli/ExportCommand.cpp" line="+249"/>
        <source>%d Sätze wurden exportiert!</source>
        <translation>%d enregistrements ont été exportés&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%d Zeichen ohne Entsprechung im Zeichensatz Windows-1252 wurden als &quot;?&quot; geschrieben.</source>
        <translation>%d caractères sans équivalent dans le jeu de caractères Windows-1252 ont été écrits sous la forme &quot;?&quot;.</translation>
    </message>
    <message>
        <location filename="../../cli/RecordCommands.cpp" line="+103"/>
        <source>Satz löschen ?</source>
        <translation>Supprimer l’enregistrement&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../src/fulltext/Quelvan.cpp" line="+16"/>
        <source>Code array full</source>
        <translation>Tableau de codes plein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inconsistent Blob size</source>
        <translation>Taille de BLOB incohérente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decompress buffer too small</source>
        <translation>Tampon de décompression trop petit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capability not supported</source>
        <translation>Fonction non prise en charge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text dataset is closed</source>
        <translation>Le jeu de données des textes est fermé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words dataset is closed</source>
        <translation>Le jeu de données des mots est fermé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dataset not supported</source>
        <translation>Jeu de données non pris en charge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dictionary invalidated</source>
        <translation>Dictionnaire invalidé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid block size</source>
        <translation>Taille de bloc non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid field name</source>
        <translation>Nom de champ non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid parameter</source>
        <translation>Paramètre non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Text DataSet</source>
        <translation>Jeu de données des textes non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Words DataSet</source>
        <translation>Jeu de données des mots non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Like not available</source>
        <translation>Opérateur LIKE non disponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing parenthesis</source>
        <translation>Parenthèse manquante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing quote</source>
        <translation>Guillemet manquant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing string</source>
        <translation>Chaîne manquante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cache not assigned</source>
        <translation>Cache non attribué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TextLink not assigned</source>
        <translation>TextLink non attribué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WordsLink not assigned</source>
        <translation>WordsLink non attribué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No FieldNames specified</source>
        <translation>Aucun FieldNames indiqué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing IndexFieldName</source>
        <translation>IndexFieldName manquant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties not found</source>
        <translation>Propriétés introuvables</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ReadOnly property</source>
        <translation>Propriété en lecture seule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Syntax error</source>
        <translation>Erreur de syntaxe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Too many omit words</source>
        <translation>Trop de mots exclus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse not available</source>
        <translation>Index inversé non disponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leading wildcard not supported</source>
        <translation>Caractère générique en début de mot non pris en charge</translation>
    </message>
    <message>
        <location filename="../../src/catalogue/ColumnList.cpp" line="-23"/>
        <source>DVDNr.</source>
        <translation>N° DVD</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gruppe</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Benutzermarkierung</source>
        <translation>Marque utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DVD verfügbar</source>
        <translation>DVD disponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frei ab</source>
        <translation>Âge minimum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kodierung</source>
        <translation>Codage</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Anzahl</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <source>Länge</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Musikproduzend</source>
        <translation>Producteur musical</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Preis</source>
        <translation>Prix</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Schauspieler-Crew</source>
        <translation>Acteurs et équipe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sänger/Band/Crew</source>
        <translation>Chanteur/groupe/équipe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inhaltsbeschreibung</source>
        <translation>Description du contenu</translation>
    </message>
</context>
<context>
    <name>TAppIcon</name>
    <message>
        <location filename="../../src/app/ui/AppIcon.cpp" line="+157"/>
        <source>Das Verzeichnis %1 kann nicht erstellt werden</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>TAutoBackup</name>
    <message>
        <location filename="../../src/maintenance/AutoBackup.cpp" line="+84"/>
        <source>Der Ordner </source>
        <translation>Le dossier </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> kann nicht angelegt werden !</source>
        <translation> ne peut pas être créé&#xa0;!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Fehler beim Packen von </source>
        <translation>Erreur lors de la compression de </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fehler beim Prüfen von </source>
        <translation>Erreur lors de la vérification de </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Datei </source>
        <translation>Le fichier </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> kann nicht geschrieben werden !</source>
        <translation> ne peut pas être écrit&#xa0;!</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Das automatische Backup ist fehlgeschlagen:</source>
        <translation>La sauvegarde automatique a échoué&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TAutoBackupOptions</name>
    <message>
        <location filename="../../src/maintenance/ui/AutoBackupOptions.cpp" line="+16"/>
        <source>Automatisches Backup</source>
        <translation>Sauvegarde automatique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sichert den Katalog automatisch in ein geprüftes Backup-Archiv...</source>
        <translation>Sauvegarde automatiquement le catalogue dans une archive vérifiée...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>beim Beenden des Programmes</source>
        <translation>à la fermeture du programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>täglich beim ersten Start</source>
        <translation>chaque jour, au premier démarrage</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Programmordner</source>
        <translation>Dossier du programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Ordner für die automatischen Backups; leer: der Programmordner...</source>
        <translation>Le dossier des sauvegardes automatiques&#xa0;; vide&#xa0;: le dossier du programme...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ordner wählen...</source>
        <translation>Choisir un dossier...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ordner</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>So viele automatische Backups werden aufbewahrt; die ältesten werden erst gelöscht, wenn ein neues geprüft ist...</source>
        <translation>Nombre de sauvegardes automatiques conservées&#xa0;; les plus anciennes ne sont supprimées qu’après la vérification d’une nouvelle...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzahl aufbewahrter Backups</source>
        <translation>Nombre de sauvegardes conservées</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Ordner für die automatischen Backups</source>
        <translation>Dossier des sauvegardes automatiques</translation>
    </message>
</context>
<context>
    <name>TBackup</name>
    <message>
        <location filename="../../src/maintenance/Backup.cpp" line="+51"/>
        <source>Die Backup-Datei </source>
        <translation>Créer maintenant le fichier de sauvegarde </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> jetzt erzeugen ?</source>
        <translation>&#xa0;?</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Fertig</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fehler beim Öffnen von </source>
        <translation>Erreur à l’ouverture de </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fehler beim Packen von </source>
        <translation>Erreur lors de la compression de </translation>
    </message>
    <message>
        <source>Fehler beim Paramentieren der DZIP.DLL !</source>
        <translation type="vanished">Erreur lors du paramétrage de DZIP.DLL&#xa0;!</translation>
    </message>
    <message>
        <location line="+18"/>
        <source> Fehler beim Packen im %1-Aufruf (QuellFiles: </source>
        <translation> Erreur de compression lors de l’appel %1 (fichiers source&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZielFile: </source>
        <translation>fichier cible&#xa0;: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fehler beim Packen im %1-Aufruf !</source>
        <translation>Erreur de compression lors de l’appel %1&#xa0;!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fehler beim Prüfen von </source>
        <translation>Erreur lors de la vérification de </translation>
    </message>
</context>
<context>
    <name>TBackupChooser</name>
    <message>
        <location filename="../../src/maintenance/ui/BackupChooser.cpp" line="+27"/>
        <source>Backup zurückladen</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wählen Sie das Backup, dessen Katalog den jetzigen ersetzen soll. Der jetzige Katalog wird vorher in einem Ordner &quot;Sicherung_...&quot; aufbewahrt.</source>
        <translation>Choisissez la sauvegarde dont le catalogue doit remplacer le catalogue actuel. Le catalogue actuel est d’abord conservé dans un dossier &quot;Sicherung_...&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Datensätze</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Datei</source>
        <comment>column of file names</comment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation type="vanished">Fichier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>beschädigt</source>
        <translation>endommagée</translation>
    </message>
</context>
<context>
    <name>TCatalogueSession</name>
    <message>
        <location filename="../../src/catalogue/CatalogueSession.cpp" line="-381"/>
        <source>Die letzte automatische DVD-Nummer 2147483647 ist erreicht; bitte geben Sie die DVD-Nummer selbst ein.</source>
        <translation>Le dernier numéro de DVD automatique, 2147483647, est atteint&#xa0;; veuillez saisir vous-même le numéro de DVD.</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+222"/>
        <source>Suchtext eingeben</source>
        <translation>Saisir le texte à rechercher</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>Wichtige Felder sind noch leer, Daten eingeben oder Neuanlage abbrechen !</source>
        <translation>Des champs importants sont encore vides&#xa0;: saisissez les données ou annulez la création&#xa0;!</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Die Einstellungsdatei kann nicht geschrieben werden: </source>
        <translation>Impossible d’écrire le fichier des paramètres&#xa0;: </translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Der Datensatz wurde gespeichert, aber der Volltext-Index konnte nicht aktualisiert werden.</source>
        <translation>L’enregistrement a été sauvegardé, mais l’index en texte intégral n’a pas pu être mis à jour.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Wechsel des DVD-Typs (Film, Musik, Daten) , zuvor gesetzter Filter abgeschaltet!</source>
        <translation>Changement de type de DVD (film, musique, données), le filtre défini auparavant est désactivé&#xa0;!</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+3"/>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Angeklicktes Feld ist nicht indiziert, Sortierung nicht umgeschaltet !</source>
        <translation>Le champ cliqué n’est pas indexé, le tri n’a pas été changé&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Angeklicktes Feld ist nicht indiziert !</source>
        <translation>Le champ cliqué n’est pas indexé&#xa0;!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Es existieren noch keine Datensätze zum Kopieren !</source>
        <translation>Il n’existe pas encore d’enregistrement à copier&#xa0;!</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Kopieren Sie erst einen Satz !</source>
        <translation>Copiez d’abord un enregistrement&#xa0;!</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Satz eingefügt !</source>
        <translation>Enregistrement inséré&#xa0;!</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nicht´s gefunden</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suchbegriff in keiner DVD-Kategorie (Film-DVD, Musik- und Daten-DVD) gefunden !</source>
        <translation>Terme de recherche introuvable dans toutes les catégories de DVD (DVD de films, de musique et de données)&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Treffer (%2 sec)</source>
        <translation>%1 résultat(s) (%2 s)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Eingestelltes Limit von %1 Sätzen erreicht!</source>
        <translation>La limite définie de %1 enregistrements est atteinte&#xa0;!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>ACHTUNG, Fehler beim Volltext-Filtern!</source>
        <translation>ATTENTION, erreur lors du filtrage en texte intégral&#xa0;!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> Treffer</source>
        <translation> résultat(s)</translation>
    </message>
</context>
<context>
    <name>TCatalogueStore</name>
    <message>
        <location filename="../../src/catalogue/CatalogueStore.cpp" line="+30"/>
        <source>Das Verzeichnis kann nicht erstellt werden</source>
        <translation>Impossible de créer le dossier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fehler beim Erzeugen der Datenbank !</source>
        <translation>Erreur lors de la création de la base de données&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kann Datenbank </source>
        <translation>Impossible de créer la base de données </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> nicht erzeugen, bitte System-Administrator informieren!</source>
        <translation>, veuillez en informer l’administrateur système&#xa0;!</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Fehler beim updaten der Datenbank!</source>
        <translation>Erreur lors de la mise à jour de la base de données&#xa0;!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Katalog liegt auf einem schreibgeschützten Datenträger oder in einem schreibgeschützten Ordner und ist nur zum Ansehen, Suchen und Exportieren geöffnet.</source>
        <translation>Le catalogue se trouve sur un support ou dans un dossier protégé en écriture&#xa0;; il est ouvert uniquement pour la consultation, la recherche et l’exportation.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fehler beim Öffnen von </source>
        <translation>Erreur à l’ouverture de </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Drücken Sie OK, um die Datenbank jetzt anzupassen....bitte haben Sie etwas Geduld...</source>
        <translation>Appuyez sur OK pour adapter maintenant la base de données....veuillez patienter un peu...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Datenbank aktualisiert und erneut geöffnet !</source>
        <translation>Base de données mise à jour et rouverte&#xa0;!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Neue Datenbank erzeugt !</source>
        <translation>Nouvelle base de données créée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TDatabaseUtils</name>
    <message>
        <location filename="../../src/catalogue/DatabaseUtils.cpp" line="+44"/>
        <source>Datenbank nicht vorhanden</source>
        <translation>Base de données introuvable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenbank </source>
        <translation>La base de données </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> ist nicht vorhanden !</source>
        <translation> n’existe pas&#xa0;!</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Fehler beim exclusive Öffnen der </source>
        <translation>Erreur à l’ouverture exclusive de </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Baue Index neu auf, bitte warten Sie....</source>
        <translation>Reconstruction de l’index, veuillez patienter....</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Fehler beim shareable Öffnen der </source>
        <translation>Erreur à l’ouverture partagée de </translation>
    </message>
</context>
<context>
    <name>TFieldEditors</name>
    <message>
        <location filename="../../src/app/ui/FieldEditors.cpp" line="+56"/>
        <source>„%1“ im Feld „%2“ ist unvollständig oder passt nicht in das Feld. Bitte korrigieren Sie den Wert oder brechen Sie das Editieren ab.</source>
        <translation>«&#xa0;%1&#xa0;» dans le champ «&#xa0;%2&#xa0;» est incomplet ou ne tient pas dans le champ. Veuillez corriger la valeur ou annuler la modification.</translation>
    </message>
</context>
<context>
    <name>TFieldText</name>
    <message>
        <location filename="../../src/catalogue/FieldText.cpp" line="+92"/>
        <source>„%1“ kann nicht im Feld „%2“ gespeichert werden: erwartet wird %3.</source>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;» dans le champ «&#xa0;%2&#xa0;»&#xa0;: la valeur attendue est %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ein Datum wie %1</source>
        <translation>une date comme %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>eine ganze Zahl</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>eine ganze Zahl von -32768 bis 32767</source>
        <translation>un nombre entier de -32768 à 32767</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>eine Zahl wie %1</source>
        <translation>un nombre comme %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ein Wert dieses Feldes</source>
        <translation>une valeur de ce champ</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <location filename="../../src/app/ui/FormAbout.cpp" line="+20"/>
        <source>Katalog für DVDs und CDs</source>
        <translation>Catalogue de DVD et de CD</translation>
    </message>
</context>
<context>
    <name>TFormImport</name>
    <message>
        <location filename="../../src/exchange/ui/FormImport.cpp" line="+30"/>
        <source>ASCII-Daten in Datenbank importieren</source>
        <translation>Importer des données ASCII dans la base</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Datenbankfelder für Import auswählen !</source>
        <translation>Choisissez les champs de la base de données à importer&#xa0;!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Selektiertes Feld aus der Felderliste in die Importfelderliste übernehmen..</source>
        <translation>Reporter le champ sélectionné de la liste des champs dans la liste des champs à importer..</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Trennzeichen</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Komma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Semikolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zeichensatz:</source>
        <translation>Jeu de caractères&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vorschau (die ersten fünf Zeilen)</source>
        <translation>Aperçu (les cinq premières lignes)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hilfe</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Felderliste</source>
        <translation>Liste des champs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importfelderliste</source>
        <translation>Liste des champs à importer</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>(erkannt: %1)</source>
        <translation>(détecté&#xa0;: %1)</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+14"/>
        <source>Vorgang abgebrochen !</source>
        <translation>Opération annulée&#xa0;!</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+48"/>
        <source>Datenimport abgeschlossen !</source>
        <translation>Importation des données terminée&#xa0;!</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Zeichensatz: %1</source>
        <translation>Jeu de caractères&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Vorschau zeigt die ersten Zeilen der Datei in den Importfeldern. Import starten?</source>
        <translation>L’aperçu montre les premières lignes du fichier dans les champs à importer. Démarrer l’importation&#xa0;?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Lese Satz Nr. </source>
        <translation>Lecture de l’enregistrement n° </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>ESC gedrückt, Programmstop</source>
        <translation>Touche Échap appuyée, arrêt du programme</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Programm beenden?</source>
        <translation>Quitter le programme&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <location filename="../../src/app/ui/FormMain.cpp" line="-195"/>
        <source>Drücken Sie den Knopf mit dem Pluszeichen (unten im Steuerelement) um einen neuen Datensatz zu erzeugen....</source>
        <translation>Appuyez sur le bouton portant le signe plus (en bas du contrôle) pour créer un nouvel enregistrement....</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Hier sehen Sie, welchen DVD-Typ Sie zur Zeit anzeigen....</source>
        <translation>Vous voyez ici le type de DVD actuellement affiché....</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>1. Teil</source>
        <translation>1re partie</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>2. Teil</source>
        <translation>2e partie</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>3. Teil - Listenanzeige</source>
        <translation>3e partie – Liste</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Bild zeigen</source>
        <translation>Voir l’image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ein in der Datenbank gespeichertes Bild anzeigen...</source>
        <translation>Afficher une image enregistrée dans la base de données...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fertig !</source>
        <translation>Terminé&#xa0;!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zeigt die aktuelle Satznr...</source>
        <translation>Affiche le numéro de l’enregistrement courant...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zeigt, wieviele Sätze insgesammt gespeichert sind...</source>
        <translation>Affiche le nombre total d’enregistrements...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suchtext eingeben</source>
        <translation>Saisir le texte à rechercher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Geben Sie hier einen Suchbegriff für die Volltextsuche ein und drücken Sie abschliessend ENTER.....</source>
        <translation>Saisissez ici un terme pour la recherche en texte intégral, puis appuyez sur ENTRÉE.....</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Homepage</source>
        <translation>Page d’&amp;accueil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Über</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beenden</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>PlainText switched</source>
        <translation>Mode de texte basculé</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>BenutzerdefiniertFeld1</source>
        <translation>ChampPersonnalisé1</translation>
    </message>
    <message>
        <location line="+265"/>
        <source>Fehler beim Programm beenden...</source>
        <translation>Erreur en quittant le programme...</translation>
    </message>
</context>
<context>
    <name>TFormPicView</name>
    <message>
        <location filename="../../src/pictures/ui/FormPicView.cpp" line="+22"/>
        <source>OriginalGrösse</source>
        <translation>Taille d’origine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stretch</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TFormProgrammOptionen</name>
    <message>
        <location filename="../../src/app/ui/FormProgrammOptionen.cpp" line="+35"/>
        <source>Einstellungen / Optionen</source>
        <translation>Paramètres / Options</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Geben Sie hier eine Feldüberschrift für das %1. Benutzerdefinierte Feld (UD%1) ein..</source>
        <translation>Saisissez ici un intitulé pour le champ défini par l’utilisateur n° %1 (UD%1)..</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feldüberschirft für Feld%1</source>
        <translation>Intitulé du champ %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maushilfe</source>
        <translation>Aide de la souris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soll die Maushilfe (Sprechblasen) aktiviert sein, dann hier ankreuzen...</source>
        <translation>Cochez ici si l’aide de la souris (bulles) doit être activée...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Geben Sie hier eine Verzögerungszeit (in Sek.) ein, nach der die Maushilfe angezeigt werden soll...</source>
        <translation>Saisissez ici un délai (en s) après lequel l’aide de la souris doit s’afficher...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verzögerungszeit für Maushilfe</source>
        <translation>Délai de l’aide de la souris</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Geben Sie hier eine Zeit in Sek. an, die die Maushilfe angezeigt bleiben soll...</source>
        <translation>Indiquez ici une durée en s pendant laquelle l’aide de la souris doit rester affichée...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzeigezeit für Maushilfe</source>
        <translation>Durée d’affichage de l’aide de la souris</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DVDNr. automatisch hochzählen</source>
        <translation>Incrémenter automatiquement le N° DVD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zählt die DVD-Nr. bei der Erfassung automatisch hoch....</source>
        <translation>Incrémente automatiquement le N° DVD lors de la saisie....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lücken beim Hochzählen der DVDNr. nutzen</source>
        <translation>Réutiliser les numéros libres en incrémentant le N° DVD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zählt die DVD-Nr. bei der Erfassung automatisch hoch und nutzt frei gewordene Nummern......</source>
        <translation>Incrémente automatiquement le N° DVD lors de la saisie et réutilise les numéros libérés......</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bild automatisch laden (in 2. Teil)</source>
        <translation>Charger l’image automatiquement (dans la 2e partie)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lädt beim Blättern automatisch in der Datenbank gespeicherte Bilder in die Anzeige....</source>
        <translation>Charge automatiquement les images enregistrées dans la base de données lorsque vous parcourez les enregistrements....</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cover in der Listenanzeige zeigen</source>
        <translation>Afficher les jaquettes dans la vue en liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeigt in der Listenanzeige zu jedem Datensatz ein kleines Cover....</source>
        <translation>Affiche une petite jaquette à côté de chaque fiche dans la vue en liste....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formatierter Text (RTF) in Memofeldern</source>
        <translation>Texte formaté (RTF) dans les champs mémo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Übernimmt formatierten Text (RTF) über die Zwischenablage...</source>
        <translation>Reprend le texte formaté (RTF) du presse-papiers...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unterstützter Grafiktyp</source>
        <translation>Type d’image pris en charge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wenn Sie BMP-Bilder der Datenbank zuordnen möchten (als Cover)...</source>
        <translation>Si vous souhaitez associer des images BMP à la base de données (comme jaquette)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wenn Sie JPG-Bilder der Datenbank zuordnen möchten (als Cover)...</source>
        <translation>Si vous souhaitez associer des images JPG à la base de données (comme jaquette)...</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Feld%1</source>
        <translation>Champ%1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Jetzt überprüfen, ob das richtige Grafikformat in der Datenbank gespeichert ist ?</source>
        <translation>Vérifier maintenant si le bon format d’image est enregistré dans la base de données&#xa0;?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ACHTUNG, ändern Sie den Grafiktype im Reporteditor (rechte Maustaste auf dem Picture-Objekt/Feld) entsprechend dieser Auswahl!</source>
        <translation>ATTENTION, modifiez le type d’image dans l’éditeur de rapports (bouton droit de la souris sur l’objet/le champ Picture) selon ce choix&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Führen Sie nach dem Neustart des Programmes die Reorganisation der Datenbank durch (Datei-&gt;Reorganisieren)!</source>
        <translation>Après le redémarrage du programme, effectuez la réorganisation de la base de données (Fichier-&gt;Réorganiser)&#xa0;!</translation>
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
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bestätigen</source>
        <translation>Confirmer</translation>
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
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Nein</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>THTMLPreview</name>
    <message>
        <location filename="../../src/exchange/ui/HTMLPreview.cpp" line="+30"/>
        <source>Default text</source>
        <translation>Texte par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non-visited link</source>
        <translation>Lien non visité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visited link</source>
        <translation>Lien visité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active link</source>
        <translation>Lien actif</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <location filename="../../src/app/ui/HelpWindow.cpp" line="+16"/>
        <source>Movarix – Hilfe</source>
        <translation>Movarix – Aide</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Die Hilfedatei </source>
        <translation>Le fichier d’aide </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> fehlt.</source>
        <translation> est introuvable.</translation>
    </message>
</context>
<context>
    <name>TKindGrid</name>
    <message>
        <location filename="../../src/app/ui/KindGrid.cpp" line="+21"/>
        <source>Hier sehen Sie Ihre eingegebenen Daten, Doppelklick springt zur Einzelsatzanzeige ...</source>
        <translation>Vous voyez ici les données saisies&#xa0;; un double-clic mène à l’affichage de l’enregistrement seul...</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>Der Datensatz wird in der Liste nicht mehr angezeigt, die Notizen wurden nicht gespeichert.</source>
        <translation>L’enregistrement n’est plus affiché dans la liste&#xa0;; les notes n’ont pas été enregistrées.</translation>
    </message>
</context>
<context>
    <name>TMaintenanceCommands</name>
    <message>
        <location filename="../../src/maintenance/ui/MaintenanceCommands.cpp" line="+24"/>
        <source>%1 Datensätze aus %2 zurückgeladen.</source>
        <translation>%1 enregistrements restaurés depuis %2.</translation>
    </message>
</context>
<context>
    <name>TNavigatorBar</name>
    <message>
        <location filename="../../src/app/ui/NavigatorBar.cpp" line="-6"/>
        <source>Satz löschen ?</source>
        <translation>Supprimer l’enregistrement&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TNotesPopup</name>
    <message>
        <location filename="../../src/app/ui/NotesPopup.cpp" line="+38"/>
        <source>F</source>
        <translation>G</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fett (Strg+B)</source>
        <translation>Gras (Ctrl+B)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>K</source>
        <translation>I</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kursiv (Strg+I)</source>
        <translation>Italique (Ctrl+I)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Aufzählung</source>
        <translation>Liste à puces</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TPictureCommands</name>
    <message>
        <location filename="../../src/pictures/ui/PictureCommands.cpp" line="+69"/>
        <source>Zugeordnetes Bild anzeigen</source>
        <translation>&amp;Afficher l’image associée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bild auf Festplatte speichern</source>
        <translation>&amp;Enregistrer l’image sur le disque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bild in Datenbank einlesen</source>
        <translation>C&amp;harger l’image dans la base de données</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bild aus Datenbank löschen</source>
        <translation>&amp;Supprimer l’image de la base de données</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bild aus Zwischenablage einfügen</source>
        <translation>Coller l’image du presse-papiers</translation>
    </message>
    <message>
        <location line="+94"/>
        <location line="+23"/>
        <source>Achtung, dieser Datensatz enthält schon ein Bild, jetzt überschreiben ?</source>
        <translation>Attention, cet enregistrement contient déjà une image, l’écraser maintenant&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zwischenablage</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Fehler beim Speichern des Bildes (</source>
        <translation type="vanished">Erreur lors de l’enregistrement de l’image (</translation>
    </message>
    <message>
        <source>) !</source>
        <translation type="vanished">)&#xa0;!</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Die Zwischenablage enthält kein Bild !</source>
        <translation>Le presse-papiers ne contient pas d’image&#xa0;!</translation>
    </message>
    <message>
        <location line="+137"/>
        <source> Bilder konnten nicht gelesen werden und bleiben, wie sie sind !</source>
        <translation> images n’ont pas pu être lues et restent telles quelles&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Bilder wurden konvertiert, das Programm wird jetzt erneut gestartet... !</source>
        <translation> images ont été converties, le programme va maintenant redémarrer...&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TPictureConverter</name>
    <message>
        <location filename="../../src/pictures/PictureConverter.cpp" line="+67"/>
        <location line="+3"/>
        <location line="+9"/>
        <source>Fehler beim Konvertieren der Bilder !</source>
        <translation>Erreur lors de la conversion des images&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TPictureStore</name>
    <message>
        <location filename="../../src/pictures/PictureStore.cpp" line="+40"/>
        <source>Fehler beim Speichern des Bildes (</source>
        <translation>Erreur lors de l’enregistrement de l’image (</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>) !</source>
        <translation>)&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TRecordPage</name>
    <message>
        <location filename="../../src/app/ui/RecordPage.cpp" line="+87"/>
        <source>Wählen Sie hier einen Begriff aus oder geben Sie einen neuen Begriff ein, in dem Sie das Fenster aufklappen, den neuen Begriff eingeben und dann ENTER drücken.....</source>
        <translation>Choisissez ici un terme ou saisissez-en un nouveau&#xa0;: ouvrez la liste, tapez le nouveau terme puis appuyez sur ENTRÉE.....</translation>
    </message>
</context>
<context>
    <name>TReorganisation</name>
    <message>
        <location filename="../../src/maintenance/Reorganisation.cpp" line="+27"/>
        <source>Achtung, das Reorganisieren kann länger daueren, fortfahren ?</source>
        <translation>Attention, la réorganisation peut prendre un certain temps, continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Fertig</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fehler beim Öffnen von </source>
        <translation>Erreur à l’ouverture de </translation>
    </message>
</context>
<context>
    <name>TReportCommands</name>
    <message>
        <source>Seiten werden erstellt...</source>
        <translation type="vanished">Création des pages...</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation type="vanished">Page %1 sur %2</translation>
    </message>
    <message>
        <location filename="../../src/printing/ui/ReportCommands.cpp" line="+53"/>
        <source>Reportformular speichern ?</source>
        <translation>Enregistrer le formulaire de rapport&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TReportDesigner</name>
    <message>
        <location filename="../../src/printing/ui/ReportDesigner.cpp" line="+15"/>
        <source>Ausdruckslisten erstellen</source>
        <translation>Créer des listes d’impression</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+244"/>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="-242"/>
        <source>Rückgängig</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wiederherstellen</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Ausrichten</source>
        <translation>&amp;Aligner</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>An Elementkanten einrasten</source>
        <translation>Aimanter aux bords des éléments</translation>
    </message>
    <message>
        <location line="+110"/>
        <location line="+157"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="-126"/>
        <source>Element einfügen</source>
        <translation>Insérer un élément</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Verschieben</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Größe ändern</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+54"/>
        <source>Bandhöhe</source>
        <translation>Hauteur de bande</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Fett</source>
        <translation>Gras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kursiv</source>
        <translation>Italique</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>Links</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Zentriert</source>
        <translation>Centré</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rechts</source>
        <translation>Droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeilenumbruch</source>
        <translation>Retour à la ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mit Inhalt wachsen</source>
        <translation>S’agrandir avec le contenu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Oben</source>
        <translation>Haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Höhe</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feld</source>
        <translation>Champ</translation>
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
        <translation>Police</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Eigenschaften</source>
        <translation>Propriétés</translation>
    </message>
</context>
<context>
    <name>TReportPreview</name>
    <message>
        <location filename="../../src/printing/ui/ReportPreview.cpp" line="+51"/>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+123"/>
        <source>Als PDF speichern</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>Erste Seite</source>
        <translation>Première page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vorherige Seite</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> von %1 </source>
        <translation> sur %1 </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nächste Seite</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letzte Seite</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Seiten werden erstellt...</source>
        <translation>Création des pages...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seite %1 von %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TRestore</name>
    <message>
        <location filename="../../src/maintenance/Restore.cpp" line="+47"/>
        <source>Der Ordner </source>
        <translation>Le dossier </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> kann nicht angelegt werden !</source>
        <translation> ne peut pas être créé&#xa0;!</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Kein temporärer Ordner für </source>
        <translation>Aucun dossier temporaire pour </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das Archiv </source>
        <translation>L’archive </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> kann nicht zurückgeladen werden !</source>
        <translation> ne peut pas être restaurée&#xa0;!</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+21"/>
        <source>Fehler beim Öffnen von </source>
        <translation>Erreur à l’ouverture de </translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+6"/>
        <source>Die Datei </source>
        <translation>Le fichier </translation>
    </message>
    <message>
        <location line="-6"/>
        <source> kann nicht gesichert werden !</source>
        <translation> ne peut pas être mis en sécurité&#xa0;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> kann nicht geschrieben werden !</source>
        <translation> ne peut pas être écrit&#xa0;!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Der zurückgeladene Katalog enthält nicht alle Datensätze !</source>
        <translation>Le catalogue restauré ne contient pas tous les enregistrements&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Volltextindex kann nicht neu aufgebaut werden !</source>
        <translation>L’index en texte intégral ne peut pas être reconstruit&#xa0;!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Fehler beim Zurückladen von </source>
        <translation>Erreur lors de la restauration de </translation>
    </message>
</context>
<context>
    <name>TSemicolonImport</name>
    <message>
        <location filename="../../src/exchange/SemicolonImport.cpp" line="+106"/>
        <location line="+6"/>
        <source> Fehler beim Importieren aus DVD.ADT !</source>
        <translation> Erreur lors de l’importation depuis DVD.ADT&#xa0;!</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Zeile %1: </source>
        <translation>Ligne %1&#xa0;: </translation>
    </message>
</context>
<context>
    <name>TStatus4Frm</name>
    <message>
        <location filename="../../src/controls/ui/Status4Frm.cpp" line="+49"/>
        <location line="+18"/>
        <source>Bearbeitungs-Status</source>
        <translation>État du traitement</translation>
    </message>
</context>
<context>
    <name>TStatusWindow</name>
    <message>
        <location filename="../../src/maintenance/Backup.cpp" line="-102"/>
        <location line="+3"/>
        <source>Von </source>
        <translation>De </translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Packe Datei(en)....Bitte warten...</source>
        <translation>Compression du ou des fichiers....Veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nach </source>
        <translation>Vers </translation>
    </message>
    <message>
        <location filename="../../src/maintenance/AutoBackup.cpp" line="-114"/>
        <source>Automatisches Backup nach </source>
        <translation>Sauvegarde automatique vers </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatisches Backup....Bitte warten...</source>
        <translation>Sauvegarde automatique....Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>TTimedMessage</name>
    <message>
        <location filename="../../src/controls/ui/TimedMessage.cpp" line="+29"/>
        <source>Ereignisnachricht</source>
        <translation>Message</translation>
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
        <translation>Qu’un clic sur l’en-tête de colonne Titre ou N° DVD de la liste change le tri....?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dass Sie mit Strg+Alt+C einen Datensatz kopieren und ihn mit Strg+Alt+V als neuen Datensatz wieder einfügen können....?</source>
        <translation>Qu’avec Ctrl+Alt+C vous pouvez copier un enregistrement, puis le coller comme nouvel enregistrement avec Ctrl+Alt+V....?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Daß man Verbesserungswünsche zu unseren Programmen direkt an den Programmierer (Support) stellen kann...?</source>
        <translation>Que vous pouvez adresser vos souhaits d’amélioration de nos programmes directement au programmeur (support)...?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Daß Movarix sowie die meisten unserer anderen Programme ständig weiterentwickelt werden..?</source>
        <translation>Que Movarix, comme la plupart de nos autres programmes, est en constante évolution..?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dass Sie die Beschreibung in der Listenanzeige mit einem Doppelklick auf ihre Spalte in einem eigenen Fenster bearbeiten können....?</source>
        <translation>Que vous pouvez modifier la description dans une fenêtre à part en double-cliquant sur sa colonne dans la liste....?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dass in Movarix ein sehr mächtiger Reportgenerator zur Verfügung steht...?</source>
        <translation>Qu’un générateur de rapports très puissant est disponible dans Movarix...?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dass neue Begriffe, die Sie bei Gruppe, Qualität, Genre oder Soundformat eintippen, in die Auswahlliste aufgenommen und beim nächsten Start wieder angeboten werden....?</source>
        <translation>Que les nouveaux termes que vous tapez pour le groupe, la qualité, le genre ou le format sonore sont ajoutés à la liste de choix et proposés de nouveau au prochain démarrage....?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Daß wir uns über Ihre Meinung zu  diesem Programm sehr freuen ....?</source>
        <translation>Que nous serions très heureux d’avoir votre avis sur ce programme ....?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dass  dieses Programm über eine sehr schnelle und leistungsfähige Volltext-Suche / Volltext-Filterung verfügt....?</source>
        <translation>Que ce programme dispose d’une recherche / d’un filtrage en texte intégral très rapide et performant....?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dass dieses Programm aus der Praxis kommt und für Praktiker entwickelt wurde....?</source>
        <translation>Que ce programme est né de la pratique et a été développé pour des praticiens....?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dass Movarix Film-, Musik- und Daten-DVDs in einem Katalog verwaltet und Sie mit den Knöpfen Filme, Musik und Daten der Werkzeugleiste zwischen den drei Arten wechseln....?</source>
        <translation>Que Movarix gère les DVD de films, de musique et de données dans un seul catalogue et que les boutons Films, Musique et Données de la barre d’outils permettent de passer d’une catégorie à l’autre....?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tips und Tricks</source>
        <translation>Trucs et astuces</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Wußten Sie schon ?</source>
        <translation>Le saviez-vous&#xa0;?</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+4"/>
        <source>&amp;Weitere Tips beim nächsten Start zeigen?</source>
        <translation>&amp;Afficher d’autres astuces au prochain démarrage&#xa0;?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hilfe</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mehr</source>
        <translation>Plus</translation>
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
        <translation>1 (très bien)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 (gut)</source>
        <translation>2 (bien)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3 (befriedigend)</source>
        <translation>3 (assez bien)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>4 (ausreichend)</source>
        <translation>4 (passable)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>5 (mangelhaft)</source>
        <translation>5 (insuffisant)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6 (ungenügend)</source>
        <translation>6 (très insuffisant)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Gruppe</source>
        <translation>Groupe</translation>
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
        <translation>Gestionnaire d’exportation</translation>
    </message>
    <message>
        <location line="-852"/>
        <source>New format value</source>
        <translation>Nouvelle valeur de format</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Value:</source>
        <translation>Saisir la valeur&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTML template file (*.htf)</source>
        <translation>Fichier de modèle HTML (*.htf)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load HTML template</source>
        <translation>Charger un modèle HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as HTML template</source>
        <translation>Enregistrer comme modèle HTML</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Export &amp;Type</source>
        <translation>&amp;Type d’exportation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;elder</source>
        <translation>&amp;Champs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Formats</source>
        <translation>&amp;Formats</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;HTML Optionen</source>
        <translation>Options &amp;HTML</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Excel Optionen</source>
        <translation>Options &amp;Excel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Word/RTFOptionen</source>
        <translation>Options Word/RTF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;SQL Optionen</source>
        <translation>Options &amp;SQL</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sätze exportiert:</source>
        <translation>Enregistrements exportés&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Start Export</source>
        <translation>&amp;Démarrer l’exportation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hilfe</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+658"/>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="-630"/>
        <source> Export nach  </source>
        <translation> Exporter vers  </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Auswählen...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nach dem Export öffnen</source>
        <translation>Ouvrir après l’exportation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nach dem Export ausdrucken</source>
        <translation>Imprimer après l’exportation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ziel-/Exportdatei (mit Suffix)</source>
        <translation>Fichier cible/d’exportation (avec extension)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Verfügbare Felder:</source>
        <translation>Champs disponibles&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zu exportierende Felder:</source>
        <translation>Champs à exporter&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Anwender</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hinzufügen</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ändern</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leeren</source>
        <translation>Vider</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Ausführenoptionen</source>
        <translation>Options d’exécution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausführen nach</source>
        <translation>Exécuter après</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ausführen nach Script</source>
        <translation>Exécuter après le script</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sätzen</source>
        <translation>enregistrements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ausführen Statement</source>
        <translation>Instruction à exécuter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tabelle erzeugen</source>
        <translation>Créer la table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> statement anfügen</source>
        <translation>&#xa0;: ajouter l’instruction</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tabellenname</source>
        <translation>Nom de la table</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Exportiere Null-Werte als</source>
        <translation>Exporter les valeurs NULL sous la forme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kopfzeilen</source>
        <translation>Lignes d’en-tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fusszeilen</source>
        <translation>Lignes de pied</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Als Vorlage speichern</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vorlage laden</source>
        <translation>Charger un modèle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vorlagen</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Titel</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kopftext</source>
        <translation>Texte d’en-tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fusstext</source>
        <translation>Texte de pied</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Basis</source>
        <translation>&amp;Base</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Benutzte Kaskaden-Stil-Vorlagen </source>
        <translation>Feuilles de style en cascade utilisées </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intern</source>
        <translation>Interne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extern</source>
        <translation>Externe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Style sheets (*.css);;All files (*)</source>
        <translation>Feuilles de style (*.css);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>CSS Dateiname</source>
        <translation>Nom du fichier CSS</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Körper Einstellungen</source>
        <translation>Paramètres du corps</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pictures (*.gif *.jpg *.jpeg *.bmp)</source>
        <translation>Images (*.gif *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+19"/>
        <source>Erweiterte Attribute</source>
        <translation>Attributs étendus</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Hintergrund</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schriftname</source>
        <translation>Nom de la police</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tabellen-Optionen</source>
        <translation>Options du tableau</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Zellenfüllung</source>
        <translation>Remplissage des cellules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell spacing</source>
        <translation>Espacement des cellules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Multidatei export</source>
        <translation>Exportation en plusieurs fichiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Benutze Multidatei export</source>
        <translation>Exporter en plusieurs fichiers</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Maximal</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sätze in einer Datei</source>
        <translation>enregistrements par fichier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Erweitert</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Seitenkopf</source>
        <translation>En-tête de page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seitenfuss</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Vorgewählte Schrift</source>
        <translation>Police par défaut</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+8"/>
        <source>Zeilenkopf-Schrift</source>
        <translation>Police des en-têtes de ligne</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>wählen...</source>
        <translation>choisir...</translation>
    </message>
    <message>
        <location line="+300"/>
        <source>Exportiere Daten...</source>
        <translation>Exportation des données...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>%d Sätze wurden exportiert!</source>
        <translation>%d enregistrements ont été exportés&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%d Zeichen ohne Entsprechung im Zeichensatz Windows-1252 wurden als &quot;?&quot; geschrieben.</source>
        <translation>%d caractères sans équivalent dans le jeu de caractères Windows-1252 ont été écrits sous la forme &quot;?&quot;.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Abort export?</source>
        <translation>Annuler l’exportation&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TrbProgressDialog</name>
    <message>
        <location filename="../../src/fulltext/ui/ProgressDialog.cpp" line="+119"/>
        <source>Indexing ...</source>
        <translation>Indexation ...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+36"/>
        <source>Building</source>
        <translation>Construction de l’index</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>TrbProgressDlg</name>
    <message>
        <location filename="../../src/fulltext/ui/ProgressDlg.cpp" line="+48"/>
        <source>Building</source>
        <translation>Construction de l’index</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Word Count</source>
        <translation>Nombre de mots</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory (kb)</source>
        <translation>Mémoire (Ko)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Elapsed Time</source>
        <translation> Temps écoulé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Mem (kb)</source>
        <translation>Mémoire max. (Ko)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writing</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Auto Close</source>
        <translation>Fermeture automatique</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Shrink</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
</context>
</TS>
