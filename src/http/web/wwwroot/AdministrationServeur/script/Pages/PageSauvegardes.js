/*
 * PageSauvegardes: the page "Sauvegardes": the backup plan (on or off, how many times a day, the folder) and the
 * archive plan (on or off, the time of day, how many archives are kept, what they hold, the folder) of the loaded
 * base, read from and written to the backup port; the folders' verdicts; a backup or an archive made at once.
 */
function PageSauvegardes(aZone) {
  var lThis = this;
  this.infos = null;
  var lTextes = PageSauvegardes.textes;

  var lCarteSauvegarde = Outils.creer("div", "Console_Carte", null, aZone);
  Outils.creer("h2", "Console_TitreCarte", GTraductions.get("paramSauvegarde.sauvegardesTitre"), lCarteSauvegarde);
  Outils.creer("p", "Console_Explication", GTraductions.get("paramSauvegarde.sauvegardesMessage"), lCarteSauvegarde);
  var lTable = Outils.creer("table", "Console_Proprietes", null, lCarteSauvegarde);
  this.sauvegardeActive = PageSauvegardes.caseACocher(lTable, lTextes.sauvegardeActive, "sauvegarde_active");
  this.frequence = Outils.creer("select", null, null, PageSauvegardes.ligne(lTable,
    GTraductions.get("paramSauvegarde.frequence"), "sauvegarde_frequence"));
  this.frequence.id = "sauvegarde_frequence";
  this.destinationSauvegarde = PageSauvegardes.champ(lTable, lTextes.dossier, "sauvegarde_destination", "text");
  var lCommandes = Outils.creer("div", "Console_Commandes", null, lCarteSauvegarde);
  this.boutons = [];
  this.boutons.push(Outils.bouton(lTextes.enregistrer, function () {
    lThis.enregistrerSauvegarde();
  }, lCommandes, "Console_BoutonPrincipal"));
  this.boutons[this.boutons.length - 1].id = "sauvegarde_enregistrer";
  this.boutons.push(Outils.bouton(lTextes.verifierDossier, function () {
    lThis.verifier("Sauvegarde", lThis.messageSauvegarde);
  }, lCommandes));
  this.boutons[this.boutons.length - 1].id = "sauvegarde_verifier";
  this.boutons.push(Outils.bouton(lTextes.sauvegarderMaintenant, function () {
    lThis.lancer("LancerSauvegardeManuelle", lThis.messageSauvegarde, lTextes.sauvegardeLancee);
  }, lCommandes));
  this.boutons[this.boutons.length - 1].id = "sauvegarde_lancer";
  this.messageSauvegarde = Outils.creer("div", "Console_Message", null, lCarteSauvegarde);
  this.messageSauvegarde.id = "sauvegarde_message";

  var lCarteArchivage = Outils.creer("div", "Console_Carte", null, aZone);
  Outils.creer("h2", "Console_TitreCarte", GTraductions.get("paramSauvegarde.archivesTitre"), lCarteArchivage);
  Outils.creer("p", "Console_Explication", GTraductions.get("paramSauvegarde.archivesMessage"), lCarteArchivage);
  lTable = Outils.creer("table", "Console_Proprietes", null, lCarteArchivage);
  this.archivageActif = PageSauvegardes.caseACocher(lTable, lTextes.archivageActif, "archivage_actif");
  // A text field: the browser's own time field follows its locale, possibly with AM/PM.
  this.heure = PageSauvegardes.champ(lTable, lTextes.heure, "archivage_heure", "text");
  this.heure.className = "Console_Champ Sauvegardes_Heure";
  this.heure.maxLength = 5;
  this.heure.placeholder = "hh:mm";
  this.nbArchives = PageSauvegardes.champ(lTable, lTextes.nbArchives, "archivage_nombre", "number");
  this.nbArchives.min = "1";
  this.nbArchives.max = "999";
  this.avecPhotos = PageSauvegardes.caseACocher(lTable, lTextes.avecPhotos, "archivage_photos");
  this.avecLettresTypes = PageSauvegardes.caseACocher(lTable, lTextes.avecLettresTypes, "archivage_lettres");
  this.avecDocumentsJoints = PageSauvegardes.caseACocher(lTable, lTextes.avecDocumentsJoints, "archivage_documents");
  this.destinationArchivage = PageSauvegardes.champ(lTable, lTextes.dossier, "archivage_destination", "text");
  lCommandes = Outils.creer("div", "Console_Commandes", null, lCarteArchivage);
  this.boutons.push(Outils.bouton(lTextes.enregistrer, function () {
    lThis.enregistrerArchivage();
  }, lCommandes, "Console_BoutonPrincipal"));
  this.boutons[this.boutons.length - 1].id = "archivage_enregistrer";
  this.boutons.push(Outils.bouton(lTextes.verifierDossier, function () {
    lThis.verifier("Archivage", lThis.messageArchivage);
  }, lCommandes));
  this.boutons[this.boutons.length - 1].id = "archivage_verifier";
  this.boutons.push(Outils.bouton(lTextes.archiverMaintenant, function () {
    lThis.lancer("LancerArchivageManuel", lThis.messageArchivage, lTextes.archivageLance);
  }, lCommandes));
  this.boutons[this.boutons.length - 1].id = "archivage_lancer";
  this.messageArchivage = Outils.creer("div", "Console_Message", null, lCarteArchivage);
  this.messageArchivage.id = "archivage_message";

  Outils.creer("p", "Console_Explication", GTraductions.get("paramSauvegarde.message"), aZone);
  this.activer(false);
  this.charger();
}

PageSauvegardes.textes = {
  sauvegardeActive: "Sauvegardes automatiques",
  archivageActif: "Archivage quotidien",
  dossier: "Dossier",
  heure: "Heure de l'archivage",
  nbArchives: "Nombre d'archives conservées",
  avecPhotos: "Avec les photos",
  avecLettresTypes: "Avec les lettres types",
  avecDocumentsJoints: "Avec les documents joints",
  enregistrer: "Enregistrer",
  verifierDossier: "Vérifier le dossier",
  sauvegarderMaintenant: "Sauvegarder maintenant",
  archiverMaintenant: "Archiver maintenant",
  enregistre: "Les paramètres ont été enregistrés.",
  sauvegardeLancee: "La sauvegarde a été effectuée.",
  archivageLance: "L'archive a été créée.",
  dossierCorrect: "Le dossier est utilisable.",
  dossierIncorrect: "Le dossier n'est pas utilisable.",
  heureIncorrecte: "Indiquez l'heure de l'archivage (hh:mm).",
  nombreIncorrect: "Le nombre d'archives doit être compris entre 1 et 999.",
  patience: "Opération en cours…"
};

// The backups a day the page offers (the plan's own value is added when it is another).
PageSauvegardes.frequences = [1, 2, 3, 4, 6, 8, 12, 24];

PageSauvegardes.ligne = function (aTable, aLibelle, aIdChamp) {
  var lLigne = Outils.creer("tr", null, null, aTable);
  var lLibelle = Outils.creer("label", null, aLibelle, Outils.creer("th", null, null, lLigne));
  lLibelle.htmlFor = aIdChamp;
  return Outils.creer("td", null, null, lLigne);
};

PageSauvegardes.champ = function (aTable, aLibelle, aId, aType) {
  var lChamp = Outils.creer("input", "Console_Champ", null, PageSauvegardes.ligne(aTable, aLibelle, aId));
  lChamp.id = aId;
  lChamp.type = aType;
  return lChamp;
};

PageSauvegardes.caseACocher = function (aTable, aLibelle, aId) {
  return PageSauvegardes.champ(aTable, aLibelle, aId, "checkbox");
};

// "Toutes les heures", "Toutes les 4 heures" for 6 a day...; the count a day when 24 does not divide evenly.
PageSauvegardes.texteFrequence = function (aParJour) {
  if (aParJour === 24) {
    return GTraductions.get("paramSauvegarde.sauvegardesValeurSingulier");
  }
  if (aParJour > 0 && 24 % aParJour === 0) {
    return Outils.formater(GTraductions.get("paramSauvegarde.sauvegardesValeur"), 24 / aParJour);
  }
  return aParJour + " / 24 h";
};

PageSauvegardes.prototype.activer = function (aActif) {
  var lChamps = [this.sauvegardeActive, this.frequence, this.destinationSauvegarde, this.archivageActif, this.heure,
    this.nbArchives, this.avecPhotos, this.avecLettresTypes, this.avecDocumentsJoints, this.destinationArchivage];
  for (var i = 0; i < lChamps.length; i++) {
    lChamps[i].disabled = !aActif;
  }
  for (var j = 0; j < this.boutons.length; j++) {
    this.boutons[j].disabled = !aActif;
  }
};

PageSauvegardes.afficherMessage = function (aZone, aTexte, aErreur) {
  aZone.textContent = aTexte || "";
  aZone.className = "Console_Message" + (aErreur ? " Console_Erreur" : aTexte ? " Console_Succes" : "");
};

PageSauvegardes.prototype.charger = function () {
  var lThis = this;
  AppelSoap.appeler("ArchivageSauvegarde", "GetInfos", "", function (aInfos) {
    lThis.afficher(aInfos);
    lThis.activer(true);
  }, function (aErreur) {
    // Without a loaded base the plans do not exist: the page says so and stays read-only.
    PageSauvegardes.afficherMessage(lThis.messageSauvegarde, aErreur.message, true);
  });
};

PageSauvegardes.prototype.afficher = function (aInfos) {
  var lSauvegarde = AppelSoap.enfant(aInfos, "Sauvegarde");
  var lArchivage = AppelSoap.enfant(aInfos, "Archivage");
  this.sauvegardeActive.checked = AppelSoap.booleen(lSauvegarde, "Active");
  var lFrequence = parseInt(AppelSoap.texte(lSauvegarde, "Frequence"), 10) || 0;
  var lFrequences = PageSauvegardes.frequences.slice(0);
  if (lFrequence > 0 && lFrequences.indexOf(lFrequence) < 0) {
    lFrequences.push(lFrequence);
    lFrequences.sort(function (a, b) {
      return a - b;
    });
  }
  Outils.vider(this.frequence);
  for (var i = 0; i < lFrequences.length; i++) {
    var lOption = Outils.creer("option", null, PageSauvegardes.texteFrequence(lFrequences[i]), this.frequence);
    lOption.value = String(lFrequences[i]);
  }
  this.frequence.value = String(lFrequence > 0 ? lFrequence : 1);
  this.destinationSauvegarde.value = AppelSoap.texte(lSauvegarde, "Destination");

  this.archivageActif.checked = AppelSoap.booleen(lArchivage, "Actif");
  // "hh:mm:ss.fff" kept to the minute.
  this.heure.value = AppelSoap.texte(lArchivage, "Heure").substring(0, 5);
  this.nbArchives.value = AppelSoap.texte(lArchivage, "NbArchives");
  this.avecPhotos.checked = AppelSoap.booleen(lArchivage, "AvecPhotos");
  this.avecLettresTypes.checked = AppelSoap.booleen(lArchivage, "AvecLettresTypes");
  this.avecDocumentsJoints.checked = AppelSoap.booleen(lArchivage, "AvecDocumentsJoints");
  this.destinationArchivage.value = AppelSoap.texte(lArchivage, "Destination");
};

// Runs a call of the port with the page's buttons off; aSurSucces(return element) then the plans read again.
PageSauvegardes.prototype.executer = function (aMethode, aArguments, aMessage, aSurSucces) {
  var lThis = this;
  this.activer(false);
  PageSauvegardes.afficherMessage(aMessage, PageSauvegardes.textes.patience, false);
  AppelSoap.appeler("ArchivageSauvegarde", aMethode, aArguments, function (aRetour) {
    aSurSucces(aRetour);
    lThis.charger();
  }, function (aErreur) {
    PageSauvegardes.afficherMessage(aMessage, aErreur.message, true);
    lThis.charger();
  });
};

PageSauvegardes.prototype.enregistrerSauvegarde = function () {
  var lThis = this;
  var lArguments = "<AInfos>" + AppelSoap.texteXml("Active", this.sauvegardeActive.checked ? "true" : "false") +
    AppelSoap.texteXml("Frequence", parseInt(this.frequence.value, 10) || 1) +
    AppelSoap.texteXml("Destination", this.destinationSauvegarde.value) + "</AInfos>";
  this.executer("SetInfosSauvegarde", lArguments, this.messageSauvegarde, function () {
    PageSauvegardes.afficherMessage(lThis.messageSauvegarde, PageSauvegardes.textes.enregistre, false);
  });
};

PageSauvegardes.prototype.enregistrerArchivage = function () {
  var lThis = this;
  var lTextes = PageSauvegardes.textes;
  var lHeure = /^(\d{1,2})[:hH](\d{2})$/.exec(this.heure.value.trim());
  if (!lHeure || +lHeure[1] > 23 || +lHeure[2] > 59) {
    PageSauvegardes.afficherMessage(this.messageArchivage, lTextes.heureIncorrecte, true);
    return;
  }
  var lNombre = Number(this.nbArchives.value);
  if (!(lNombre >= 1 && lNombre <= 999 && Math.floor(lNombre) === lNombre)) {
    PageSauvegardes.afficherMessage(this.messageArchivage, lTextes.nombreIncorrect, true);
    return;
  }
  var lArguments = "<AInfos>" + AppelSoap.texteXml("Actif", this.archivageActif.checked ? "true" : "false") +
    AppelSoap.texteXml("Heure", (lHeure[1].length < 2 ? "0" : "") + lHeure[1] + ":" + lHeure[2] + ":00") + AppelSoap.texteXml("NbArchives", lNombre) +
    AppelSoap.texteXml("AvecPhotos", this.avecPhotos.checked ? "true" : "false") +
    AppelSoap.texteXml("AvecLettresTypes", this.avecLettresTypes.checked ? "true" : "false") +
    AppelSoap.texteXml("AvecDocumentsJoints", this.avecDocumentsJoints.checked ? "true" : "false") +
    AppelSoap.texteXml("Destination", this.destinationArchivage.value) + "</AInfos>";
  this.executer("SetInfosArchivage", lArguments, this.messageArchivage, function () {
    PageSauvegardes.afficherMessage(lThis.messageArchivage, lTextes.enregistre, false);
  });
};

// Whether the worker finds the folder usable, with its verdict text.
PageSauvegardes.prototype.verifier = function (aSuffixe, aMessage) {
  this.executer("Repertoire" + aSuffixe + "OK", "", aMessage, function (aRetour) {
    var lCorrect = !!aRetour && (aRetour.textContent === "true" || aRetour.textContent === "1");
    AppelSoap.appeler("ArchivageSauvegarde", "VerifierRepertoire" + aSuffixe, "", function (aVerdict) {
      var lTexte = aVerdict ? aVerdict.textContent : "";
      PageSauvegardes.afficherMessage(aMessage, lTexte || (lCorrect ? PageSauvegardes.textes.dossierCorrect :
        PageSauvegardes.textes.dossierIncorrect), !lCorrect);
    }, function (aErreur) {
      PageSauvegardes.afficherMessage(aMessage, aErreur.message, true);
    });
  });
};

PageSauvegardes.prototype.lancer = function (aMethode, aMessage, aTexteSucces) {
  this.executer(aMethode, "", aMessage, function () {
    PageSauvegardes.afficherMessage(aMessage, aTexteSucces, false);
  });
};
