<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TaPriorPortDialogUi</name>
    <message>
        <source>Dialog</source>
        <translation>Sélection du port COM</translation>
    </message>
    <message>
        <source>Port number:</source>
        <translation>Numéro de port :</translation>
    </message>
</context>
<context>
    <name>TaPriorScanDevice</name>
    <message>
        <source>Prior scan device not found on port %1.
Please try another port or abort connection.</source>
        <translation>Appareil de balayage Prior introuvable sur le port %1.
Essayez un autre port ou annulez la connexion.</translation>
    </message>
    <message>
        <source>Prior scan device not found</source>
        <translation>Appareil de balayage Prior introuvable</translation>
    </message>
    <message>
        <source>Set %1/ScanPort to the port of the Prior controller.</source>
        <translation>Réglez %1/ScanPort sur le port du contrôleur Prior.</translation>
    </message>
</context>
<context>
    <name>TaPriorXYDevice</name>
    <message>
        <source>PriorXYActivation</source>
        <translation>PriorXYActivation</translation>
    </message>
    <message>
        <source>Initializing stage</source>
        <translation>Initialisation de la platine</translation>
    </message>
    <message>
        <source>The XY stage is about to do the home run. Please make sure that the stage can move freely.
Is it ok to start?</source>
        <translation>La platine XY va effectuer sa prise d&apos;origine. Vérifiez qu&apos;elle peut se déplacer librement.
Démarrer ?</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>TaPriorZDevice</name>
    <message>
        <source>PriorZActivation</source>
        <translation>PriorZActivation</translation>
    </message>
    <message>
        <source>Initializing Z</source>
        <translation>Initialisation de Z</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>The Z focus is about to do the home run. Please make sure that it can move freely.
Is it ok to start?</source>
        <translation>La mise au point Z va effectuer sa prise d&apos;origine. Vérifiez qu&apos;elle peut se déplacer librement.
Démarrer ?</translation>
    </message>
    <message>
        <source>The current Z position will be used as neutral (zero). Make manual adjustment if necessary.</source>
        <translation>La position Z actuelle servira de position neutre (zéro). Ajustez-la manuellement si nécessaire.</translation>
    </message>
</context>
</TS>
