/*
 * PageSecurite: the page "Sécurité": the addresses the server counts and blocks (the security port's surveillance
 * text) with the command that clears them, the security settings (level, options, black-listing modes; the address
 * ranges shown as they are and sent back unchanged), and the client connection the server makes when it runs as a
 * system service (its login and password are only ever sent, never read back).
 */
function PageSecurite(aZone) {
  var lThis = this;
  var lTextes = PageSecurite.textes;
  this.entrees = [];

  var lCarteListe = Outils.creer("div", "Console_Carte", null, aZone);
  Outils.creer("h2", "Console_TitreCarte", lTextes.titreListe, lCarteListe);
  var lCommandes = Outils.creer("div", "Console_Commandes", null, lCarteListe);
  this.boutonVider = Outils.bouton(GTraductions.get("pageSecurite.viderBlackList"), function () {
    lThis.viderListe();
  }, lCommandes, "Console_BoutonPrincipal");
  this.boutonVider.id = "securite_vider";
  Outils.bouton(ConstantesApplication.textes.actualiser, function () {
    lThis.chargerSurveillance();
  }, lCommandes).id = "bouton_actualiser";
  this.messageListe = Outils.creer("div", "Console_Message", null, lCarteListe);
  this.messageListe.id = "securite_liste_message";
  this.liste = Outils.creer("div", null, null, lCarteListe);
  this.liste.id = "securite_liste";
  this.limitations = Outils.creer("div", "Console_Explication", null, lCarteListe);
  this.limitations.id = "securite_limitations";

  var lCarteParametres = Outils.creer("div", "Console_Carte", null, aZone);
  Outils.creer("h2", "Console_TitreCarte", lTextes.titreParametres, lCarteParametres);
  var lTable = Outils.creer("table", "Console_Proprietes", null, lCarteParametres);
  this.niveau = Outils.creer("select", null, null, PageSauvegardes.ligne(lTable, lTextes.niveau, "securite_niveau"));
  this.niveau.id = "securite_niveau";
  for (var i = 0; i < lTextes.niveaux.length; i++) {
    Outils.creer("option", null, lTextes.niveaux[i], this.niveau).value = String(i + 1);
  }
  this.gererParInterdiction = PageSauvegardes.caseACocher(lTable, lTextes.gererParInterdiction, "securite_interdiction");
  this.filtrageApplications = PageSauvegardes.caseACocher(lTable, lTextes.filtrageApplications, "securite_filtrage");
  this.pasDeBlacklistage = PageSauvegardes.caseACocher(lTable, lTextes.pasDeBlacklistage, "securite_pas_de_blocage");
  this.blacklistageMachine = PageSauvegardes.caseACocher(lTable, lTextes.blacklistageMachine, "securite_par_machine");
  this.plages = PageSauvegardes.ligne(lTable, lTextes.plages, "securite_plages");
  this.plages.className = "Securite_Plages";
  this.plages.id = "securite_plages";
  // The modes as the server has them: only a mode changed is sent (a change empties the black list).
  this.modes = [{ methode: "ModePasDeBlacklistage", champ: this.pasDeBlacklistage, valeur: false },
    { methode: "ModeBlacklistageMachine", champ: this.blacklistageMachine, valeur: false }];
  lCommandes = Outils.creer("div", "Console_Commandes", null, lCarteParametres);
  this.boutonParametres = Outils.bouton(lTextes.enregistrer, function () {
    lThis.enregistrerParametres();
  }, lCommandes, "Console_BoutonPrincipal");
  this.boutonParametres.id = "securite_enregistrer";
  this.messageParametres = Outils.creer("div", "Console_Message", null, lCarteParametres);
  this.messageParametres.id = "securite_parametres_message";

  var lCarteService = Outils.creer("div", "Console_Carte", null, aZone);
  Outils.creer("h2", "Console_TitreCarte", lTextes.titreService, lCarteService);
  Outils.creer("p", "Console_Explication", lTextes.explicationService, lCarteService);
  lTable = Outils.creer("table", "Console_Proprietes", null, lCarteService);
  this.adresse = PageSauvegardes.champ(lTable, ConstantesApplication.textes.adresse, "service_adresse", "text");
  this.port = PageSauvegardes.champ(lTable, lTextes.port, "service_port", "number");
  this.port.min = "1";
  this.port.max = "65535";
  this.login = PageSauvegardes.champ(lTable, lTextes.login, "service_login", "text");
  this.login.autocomplete = "off";
  this.login.placeholder = lTextes.inchange;
  this.motDePasse = PageSauvegardes.champ(lTable, lTextes.motDePasse, "service_mot_de_passe", "password");
  this.motDePasse.autocomplete = "new-password";
  this.motDePasse.placeholder = lTextes.inchange;
  lCommandes = Outils.creer("div", "Console_Commandes", null, lCarteService);
  Outils.bouton(lTextes.enregistrer, function () {
    lThis.enregistrerService();
  }, lCommandes, "Console_BoutonPrincipal").id = "service_enregistrer";
  this.messageService = Outils.creer("div", "Console_Message", null, lCarteService);
  this.messageService.id = "service_message";

  this.chargerSurveillance();
  this.chargerParametres();
}

PageSecurite.textes = {
  titreListe: "Adresses surveillées",
  titreParametres: "Paramètres de sécurité",
  titreService: "Connexion du service",
  explicationService:
    "Adresse et port du serveur auquel se connecte le service client. L'identifiant et le mot de passe ne sont " +
    "jamais réaffichés : laissez-les vides pour conserver ceux enregistrés.",
  aucuneAdresse: "Aucune adresse n'est surveillée.",
  colonnes: ["État", "Adresse IP", "Machine", "Dernier événement", "Suspensions", "Points"],
  bloquee: "Bloquée",
  surveillee: "Surveillée",
  listeVidee: "La liste des adresses bloquées a été vidée.",
  limitations: "Limitations des demandes de présence : #1",
  niveau: "Niveau de sécurité",
  niveaux: ["1 : aucun blocage", "2 : tolérant", "3 : normal", "4 : renforcé"],
  gererParInterdiction: "Admettre les adresses hors des plages autorisées",
  filtrageApplications: "Filtrer les applications selon les plages",
  plages: "Plages d'adresses",
  aucunePlage: "Aucune",
  pasDeBlacklistage: "Compter les échecs sans bloquer",
  blacklistageMachine: "Bloquer aussi par nom de machine",
  enregistrer: "Enregistrer",
  enregistre: "Les paramètres ont été enregistrés.",
  port: "Port",
  login: "Identifiant",
  motDePasse: "Mot de passe",
  inchange: "inchangé si vide",
  saisieService: "Indiquez l'adresse et un port entre 1 et 65535.",
  serviceAbsent: "La connexion du service n'est pas disponible sur ce serveur."
};

// The fields of a text separated by aSeparateur ("a;b;" gives a, b).
PageSecurite.champs = function (aTexte, aSeparateur) {
  var lChamps = String(aTexte || "").split(aSeparateur);
  if (lChamps.length > 0 && lChamps[lChamps.length - 1] === "") {
    lChamps.pop();
  }
  return lChamps;
};

PageSecurite.prototype.chargerSurveillance = function () {
  var lThis = this;
  AppelSoap.appeler("ParametresSecurite", "GetInfosSurveillance", "", function (aRetour) {
    lThis.afficherSurveillance(aRetour ? aRetour.textContent : "");
  }, function (aErreur) {
    PageSauvegardes.afficherMessage(lThis.messageListe, aErreur.message, true);
  });
};

// "IPPosteConnecte?<records>?PosteConnecteIdentifie??DateHeureSaturation?<times>?": six fields per record.
PageSecurite.prototype.afficherSurveillance = function (aTexte) {
  var lTextes = PageSecurite.textes;
  var lParties = String(aTexte).split("?");
  var lValeur = function (aEtiquette) {
    var lIndice = lParties.indexOf(aEtiquette);
    return lIndice >= 0 && lIndice + 1 < lParties.length ? lParties[lIndice + 1] : "";
  };
  var lChamps = PageSecurite.champs(lValeur("IPPosteConnecte"), ";");
  Outils.vider(this.liste);
  if (lChamps.length < 6) {
    this.liste.textContent = lTextes.aucuneAdresse;
  } else {
    var lTable = Outils.creer("table", "Console_Tableau", null, this.liste);
    var lEntete = Outils.creer("tr", null, null, Outils.creer("thead", null, null, lTable));
    for (var c = 0; c < lTextes.colonnes.length; c++) {
      Outils.creer("th", null, lTextes.colonnes[c], lEntete);
    }
    var lCorps = Outils.creer("tbody", null, null, lTable);
    for (var i = 0; i + 6 <= lChamps.length; i += 6) {
      var lBloquee = lChamps[i] === "En Black-Liste";
      var lLigne = Outils.creer("tr", null, null, lCorps);
      Outils.creer("td", lBloquee ? "Console_Erreur" : null, lBloquee ? lTextes.bloquee : lTextes.surveillee, lLigne);
      for (var j = 1; j < 6; j++) {
        Outils.creer("td", null, lChamps[i + j], lLigne);
      }
    }
  }
  var lLimitations = PageSecurite.champs(lValeur("DateHeureSaturation"), ";");
  this.limitations.textContent = lLimitations.length > 0
    ? Outils.formater(lTextes.limitations, lLimitations.map(Outils.formaterDate).join(", ")) : "";
};

PageSecurite.prototype.viderListe = function () {
  var lThis = this;
  this.boutonVider.disabled = true;
  AppelSoap.appeler("ParametresSecurite", "EffacerBlackList", "", function () {
    lThis.boutonVider.disabled = false;
    PageSauvegardes.afficherMessage(lThis.messageListe, PageSecurite.textes.listeVidee, false);
    lThis.chargerSurveillance();
  }, function (aErreur) {
    lThis.boutonVider.disabled = false;
    PageSauvegardes.afficherMessage(lThis.messageListe, aErreur.message, true);
  });
};

PageSecurite.prototype.chargerParametres = function () {
  var lThis = this;
  var lEchec = function (aErreur) {
    PageSauvegardes.afficherMessage(lThis.messageParametres, aErreur.message, true);
  };
  AppelSoap.appeler("ParametresSecurite", "GetParametres", "", function (aRetour) {
    lThis.afficherParametres(aRetour ? aRetour.textContent : "");
  }, lEchec);
  this.modes.forEach(function (aMode) {
    AppelSoap.appeler("ParametresSecurite", "Get" + aMode.methode, "", function (aRetour) {
      aMode.valeur = !!aRetour && (aRetour.textContent === "true" || aRetour.textContent === "1");
      aMode.champ.checked = aMode.valeur;
    }, lEchec);
  });
};

// "version 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;IP:début:fin:niveau:niveau;…": the level and the two
// options go to their fields; every other entry is kept to be sent back as it is.
PageSecurite.prototype.afficherParametres = function (aTexte) {
  var lEntrees = PageSecurite.champs(aTexte, ";");
  this.entrees = [];
  var lPlages = [];
  this.niveau.value = "3";
  this.gererParInterdiction.checked = true;
  this.filtrageApplications.checked = false;
  for (var i = 1; i < lEntrees.length && lEntrees[i] !== ""; i++) {
    var lChamps = lEntrees[i].split(":");
    if (lChamps[0] === "NiveauSecurite") {
      this.niveau.value = lChamps[1];
    } else if (lChamps[0] === "BOOLEAN" && lChamps[1] === "GererParInterdiction") {
      this.gererParInterdiction.checked = lChamps[2] !== "0";
    } else if (lChamps[0] === "BOOLEAN" && lChamps[1] === "FiltrageDesApplications") {
      this.filtrageApplications.checked = lChamps[2] !== "0";
    } else {
      this.entrees.push(lEntrees[i]);
      if (lChamps[0] === "IP") {
        lPlages.push((lChamps[1] || "*") + " – " + (lChamps[2] || "*") + " : " +
          String(lChamps[3] || "").replace("ParametreSecuriteClientServeur_", ""));
      }
    }
  }
  this.plages.textContent = lPlages.length > 0 ? lPlages.join("\n") : PageSecurite.textes.aucunePlage;
};

// The settings text first, then each mode changed, one call after the other; the first failure stops them.
PageSecurite.prototype.enregistrerParametres = function () {
  var lThis = this;
  var lTexte = "version 1.0;NiveauSecurite:" + this.niveau.value + ";BOOLEAN:GererParInterdiction:" +
    (this.gererParInterdiction.checked ? "1" : "0") + ";BOOLEAN:FiltrageDesApplications:" +
    (this.filtrageApplications.checked ? "1" : "0") + ";" +
    this.entrees.map(function (aEntree) {
      return aEntree + ";";
    }).join("");
  var lAppels = [["Initialiser", AppelSoap.texteXml("ADonnees", lTexte)]];
  this.modes.forEach(function (aMode) {
    if (aMode.champ.checked !== aMode.valeur) {
      lAppels.push(["Set" + aMode.methode, AppelSoap.texteXml("AValeur", aMode.champ.checked ? "true" : "false")]);
    }
  });
  var lFin = function (aErreur) {
    lThis.boutonParametres.disabled = false;
    PageSauvegardes.afficherMessage(lThis.messageParametres, aErreur ? aErreur.message : PageSecurite.textes.enregistre,
      !!aErreur);
    lThis.chargerParametres();
  };
  var lSuivant = function (aIndice) {
    if (aIndice >= lAppels.length) {
      lFin(null);
      return;
    }
    AppelSoap.appeler("ParametresSecurite", lAppels[aIndice][0], lAppels[aIndice][1], function () {
      lSuivant(aIndice + 1);
    }, lFin);
  };
  this.boutonParametres.disabled = true;
  PageSauvegardes.afficherMessage(this.messageParametres, "", false);
  lSuivant(0);
};

// The address and the port are always written, so both are required; the login and the password only when typed,
// and the fields emptied once sent.
PageSecurite.prototype.enregistrerService = function () {
  var lThis = this;
  var lPort = Number(this.port.value);
  if (!this.adresse.value.trim() || !(lPort >= 1 && lPort <= 65535 && Math.floor(lPort) === lPort)) {
    PageSauvegardes.afficherMessage(this.messageService, PageSecurite.textes.saisieService, true);
    return;
  }
  var lArguments = "<AParametres>" + AppelSoap.texteXml("Adresse", this.adresse.value.trim()) +
    AppelSoap.texteXml("Port", String(lPort)) + AppelSoap.texteXml("Login", this.login.value) +
    AppelSoap.texteXml("MotDePasse", this.motDePasse.value) + "</AParametres>";
  this.login.value = "";
  this.motDePasse.value = "";
  AppelSoap.appeler("ParametresConnexionServiceNTClient", "SetParametresConnexionServiceNTClient", lArguments,
    function () {
      PageSauvegardes.afficherMessage(lThis.messageService, PageSecurite.textes.enregistre, false);
    }, function (aErreur) {
      // The server's "… = NIL": nothing on this server takes these settings.
      var lAbsent = String(aErreur.message).slice(-5) === "= NIL";
      PageSauvegardes.afficherMessage(lThis.messageService, lAbsent ? PageSecurite.textes.serviceAbsent : aErreur.message,
        true);
    });
};
