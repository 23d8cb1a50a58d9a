/*
 * PageSuiviConnexions: the page "Suivi des connexions": the connections of the server's client tables (the state
 * port's GetClientsConnectes), refreshed periodically; "Le serveur est inactif." while it is out of service. Each
 * TCP connection can be ended (the publication port's DeconnecterClient), once confirmed.
 */
function PageSuiviConnexions(aZone) {
  var lThis = this;
  this.messageConserve = "";
  var lCarte = Outils.creer("div", "Console_Carte", null, aZone);
  Outils.creer("h2", "Console_TitreCarte", GTraductions.get("pageSuiviConnexions.titre"), lCarte);
  var lCommandes = Outils.creer("div", "Console_Commandes", null, lCarte);
  Outils.bouton(ConstantesApplication.textes.actualiser, function () {
    lThis.actualiser();
  }, lCommandes).id = "bouton_actualiser";
  this.message = Outils.creer("div", "Console_Message", null, lCarte);
  this.message.id = "connexions_message";
  this.liste = Outils.creer("div", "Connexions_Liste", null, lCarte);
  this.liste.id = "connexions_liste";
  this.actualiser();
  this.minuterie = window.setInterval(function () {
    lThis.actualiser();
  }, ConstantesApplication.periodeRafraichissement);
}

PageSuiviConnexions.prototype.fermer = function () {
  window.clearInterval(this.minuterie);
};

PageSuiviConnexions.prototype.actualiser = function () {
  var lThis = this;
  var lEchec = function (aErreur) {
    lThis.afficherMessage(aErreur.message, true);
  };
  AppelSoap.appeler("EtatServeur", "GetInfosEtatServeur", "", function (aInfos) {
    if (!AppelSoap.booleen(aInfos, "Actif")) {
      lThis.afficherClients(null);
      return;
    }
    AppelSoap.appeler("EtatServeur", "GetClientsConnectes", "", function (aTableau) {
      lThis.afficherClients(AppelSoap.enfants(aTableau));
    }, lEchec);
  }, lEchec);
};

PageSuiviConnexions.prototype.afficherMessage = function (aTexte, aErreur) {
  this.message.textContent = aTexte || "";
  this.message.className = "Console_Message" + (aErreur ? " Console_Erreur" : "");
};

// aClients: the items of the array, or null when the server is out of service.
PageSuiviConnexions.prototype.afficherClients = function (aClients) {
  // The outcome of a disconnection, shown once over the refreshed list.
  var lMessage = this.messageConserve || "";
  this.messageConserve = "";
  Outils.vider(this.liste);
  if (!aClients) {
    this.afficherMessage(GTraductions.get("pageSuiviConnexions.serveurInactif"), false);
    return;
  }
  if (aClients.length === 0) {
    this.afficherMessage(GTraductions.get("pageSuiviConnexions.aucunClientConnecte"), false);
    return;
  }
  this.afficherMessage(lMessage, false);
  var lTable = Outils.creer("table", "Console_Tableau", null, this.liste);
  var lEntete = Outils.creer("tr", null, null, Outils.creer("thead", null, null, lTable));
  var lColonnes = [GTraductions.get("pageSuiviConnexions.poste"), ConstantesApplication.textes.adresse,
    GTraductions.get("pageSuiviConnexions.code"), GTraductions.get("pageSuiviConnexions.utilisateur"),
    GTraductions.get("pageSuiviConnexions.etatConnexion"), GTraductions.get("pageSuiviConnexions.base"),
    GTraductions.get("pageSuiviConnexions.duree")];
  for (var i = 0; i < lColonnes.length; i++) {
    Outils.creer("th", null, lColonnes[i], lEntete);
  }
  Outils.creer("th", null, "", lEntete);
  var lCorps = Outils.creer("tbody", null, null, lTable);
  for (var j = 0; j < aClients.length; j++) {
    var lClient = aClients[j];
    var lLigne = Outils.creer("tr", null, null, lCorps);
    lLigne.setAttribute("data-connexion", AppelSoap.texte(lClient, "IdentConnexion"));
    var lDebut = Outils.lireDate(AppelSoap.texte(lClient, "HeureConnexion"));
    var lMaintenant = Outils.lireDate(AppelSoap.texte(lClient, "HeureCourante"));
    var lValeurs = [AppelSoap.texte(lClient, "Poste"),
      PageSuiviConnexions.adresse(AppelSoap.texte(lClient, "AdresseIp"), AppelSoap.texte(lClient, "PortTcp")),
      AppelSoap.texte(lClient, "CodeUtilisateur"), AppelSoap.texte(lClient, "NomUtilisateur"),
      PageSuiviConnexions.etat(lClient), AppelSoap.texte(lClient, "StrBaseDemandee"),
      Outils.formaterDuree(lMaintenant - lDebut)];
    for (var k = 0; k < lValeurs.length; k++) {
      Outils.creer("td", null, lValeurs[k], lLigne);
    }
    var lCellule = Outils.creer("td", "Connexions_Commande", null, lLigne);
    if (AppelSoap.texte(lClient, "Protocole") === "GP_Tcp") {
      this.ajouterDeconnexion(lCellule, AppelSoap.texte(lClient, "IdentConnexion"),
        AppelSoap.texte(lClient, "NomUtilisateur") || AppelSoap.texte(lClient, "CodeUtilisateur") ||
        AppelSoap.texte(lClient, "Poste"));
    }
  }
};

PageSuiviConnexions.prototype.ajouterDeconnexion = function (aCellule, aIdent, aUtilisateur) {
  var lThis = this;
  var lBouton = Outils.bouton(GTraductions.get("pageSuiviConnexions.deconnecter"), function () {
    var lFenetre = new Fenetre("fenetre_deconnexion", GTraductions.get("pageSuiviConnexions.deconnecter"));
    Outils.creer("p", "Fenetre_Explication",
      Outils.formater(GTraductions.get("pageSuiviConnexions.deconnecterClientQuestion"), aUtilisateur),
      lFenetre.contenu);
    lFenetre.ajouterBouton("fenetre_deconnexion_confirmer", GTraductions.get("pageSuiviConnexions.deconnecter"),
      function () {
        lFenetre.fermer();
        lThis.deconnecter(aIdent, aUtilisateur);
      }, true);
    lFenetre.ajouterBouton("fenetre_deconnexion_annuler", GTraductions.get("zoneBase.annuler"), function () {
      lFenetre.fermer();
    });
  }, aCellule);
  lBouton.id = "deconnecter_" + aIdent;
};

PageSuiviConnexions.prototype.deconnecter = function (aIdent, aUtilisateur) {
  var lThis = this;
  var lParametre = "<AParam>" + AppelSoap.texteXml("IdentClient", aIdent) +
    AppelSoap.texteXml("StrUtilisateur", aUtilisateur) + "</AParam>";
  AppelSoap.appeler("PublicationServeur", "DeconnecterClient", lParametre, function () {
    lThis.messageConserve = GTraductions.get("pageSuiviConnexions.succesDeconnexion");
    lThis.actualiser();
  }, function (aErreur) {
    lThis.afficherMessage(GTraductions.get("pageSuiviConnexions.echecDeconnexion") + " " + aErreur.message, true);
  });
};

// The IPv4 address (host byte order) and port written "192.168.1.12:49500".
PageSuiviConnexions.adresse = function (aAdresse, aPort) {
  var lValeur = parseInt(aAdresse, 10);
  if (!(lValeur > 0)) {
    return "";
  }
  var lTexte = [(lValeur >>> 24) & 255, (lValeur >>> 16) & 255, (lValeur >>> 8) & 255, lValeur & 255].join(".");
  return aPort && aPort !== "0" ? lTexte + ":" + aPort : lTexte;
};

PageSuiviConnexions.etat = function (aClient) {
  if (AppelSoap.booleen(aClient, "ModeExclusif")) {
    return GTraductions.get("pageSuiviConnexions.connecteModeExclusif");
  }
  switch (AppelSoap.texte(aClient, "Statut")) {
    case "SCC_AutoriseModif":
    case "SCC_AutoriseModifRestreinte":
      return GTraductions.get("pageSuiviConnexions.ConnecteEnModification");
    case "SCC_AutoriseConsult":
      return GTraductions.get("pageSuiviConnexions.ConnecteEnConsultation");
    case "SCC_NonAutorise":
      return GTraductions.get("pageSuiviConnexions.informationNonDisponible");
    default:
      return GTraductions.get("pageSuiviConnexions.connexionEnCours");
  }
};
