/*
 * PageDemarrer: the page "Démarrer": whether the server is in service, its current base and version, the commands
 * to put the base in service and to stop it. A put in service refused for want of a supervisor's password opens the
 * password window, then tries again; a stop refused because clients are connected asks whether to force it.
 */
function PageDemarrer(aZone) {
  var lThis = this;
  this.zone = aZone;
  this.etat = null;
  this.occupe = false;

  var lCarte = Outils.creer("div", "Console_Carte", null, aZone);
  Outils.creer("h2", "Console_TitreCarte", ConstantesApplication.textes.etatServeur, lCarte);
  var lEtat = Outils.creer("div", "Demarrer_Etat", null, lCarte);
  this.diode = Outils.creer("span", "Demarrer_Diode", null, lEtat);
  this.texteEtat = Outils.creer("span", "Demarrer_TexteEtat", "", lEtat);
  this.texteEtat.id = "demarrer_etat";

  var lTable = Outils.creer("table", "Console_Proprietes", null, lCarte);
  this.base = this.ajouterPropriete(lTable, GTraductions.get("objetBaseCourante.baseCourante"), "demarrer_base");
  this.version = this.ajouterPropriete(lTable, ConstantesApplication.textes.version, "demarrer_version");
  this.exclusif = Outils.creer("div", "Demarrer_Exclusif", ConstantesApplication.textes.modeExclusif, lCarte);
  this.exclusif.style.display = "none";

  var lCommandes = Outils.creer("div", "Console_Commandes", null, lCarte);
  this.boutonMettre = Outils.bouton(GTraductions.get("zoneBase.mettreEnService"), function () {
    lThis.mettreEnService();
  }, lCommandes, "Console_BoutonPrincipal");
  this.boutonMettre.id = "bouton_mettre_en_service";
  this.boutonArreter = Outils.bouton(GTraductions.get("zoneBase.arreterServeur"), function () {
    lThis.arreter(false);
  }, lCommandes);
  this.boutonArreter.id = "bouton_arreter";
  Outils.bouton(ConstantesApplication.textes.actualiser, function () {
    lThis.actualiser();
  }, lCommandes).id = "bouton_actualiser";
  this.message = Outils.creer("div", "Console_Message", null, lCarte);
  this.message.id = "demarrer_message";

  this.afficherEtat();
  this.actualiser();
  AppelSoap.appeler("EtatServeur", "GetInfosVersion", "", function (aVersion) {
    var lNumero = [AppelSoap.texte(aVersion, "NoVersion"), AppelSoap.texte(aVersion, "NoSousVersion"),
      AppelSoap.texte(aVersion, "NoRelease"), AppelSoap.texte(aVersion, "NoSousRelease")].join(".");
    var lMillesime = AppelSoap.texte(aVersion, "Millesime");
    lThis.version.textContent = lNumero + (lMillesime ? " (" + lMillesime + ")" : "");
  });
  this.minuterie = window.setInterval(function () {
    if (!lThis.occupe) {
      lThis.actualiser();
    }
  }, ConstantesApplication.periodeRafraichissement);
}

PageDemarrer.prototype.ajouterPropriete = function (aTable, aLibelle, aId) {
  var lLigne = Outils.creer("tr", null, null, aTable);
  Outils.creer("th", null, aLibelle, lLigne);
  var lValeur = Outils.creer("td", null, "", lLigne);
  lValeur.id = aId;
  return lValeur;
};

PageDemarrer.prototype.fermer = function () {
  window.clearInterval(this.minuterie);
};

PageDemarrer.prototype.actualiser = function () {
  var lThis = this;
  AppelSoap.appeler("EtatServeur", "GetInfosEtatServeur", "", function (aInfos) {
    lThis.etat = {
      actif: AppelSoap.booleen(aInfos, "Actif"),
      baseChargee: AppelSoap.booleen(aInfos, "BaseChargee"),
      nomBase: AppelSoap.texte(aInfos, "NomBaseChargee"),
      exclusif: AppelSoap.booleen(aInfos, "ModeExclusif")
    };
    lThis.afficherEtat();
  }, function (aErreur) {
    lThis.afficherMessage(aErreur.message, true);
  });
};

PageDemarrer.prototype.afficherEtat = function () {
  var lEtat = this.etat;
  var lActif = !!(lEtat && lEtat.actif);
  this.texteEtat.textContent = lEtat
    ? GTraductions.get(lActif ? "objetBaseCourante.enService" : "objetBaseCourante.horsService")
    : GTraductions.get("zoneBase.messagePatience");
  this.diode.className = "Demarrer_Diode" + (lEtat ? (lActif ? " Demarrer_DiodeActive" : " Demarrer_DiodeInactive") : "");
  this.base.textContent = lEtat
    ? lEtat.baseChargee ? lEtat.nomBase : GTraductions.get("zoneBaseCouranteDetail.aucuneBaseChargee")
    : "";
  this.exclusif.style.display = lEtat && lEtat.exclusif ? "" : "none";
  this.boutonMettre.disabled = !lEtat || lActif || this.occupe;
  this.boutonArreter.disabled = !lEtat || !lActif || this.occupe;
};

PageDemarrer.prototype.afficherMessage = function (aTexte, aErreur) {
  this.message.textContent = aTexte || "";
  this.message.className = "Console_Message" + (aErreur ? " Console_Erreur" : aTexte ? " Console_Succes" : "");
};

PageDemarrer.prototype.commencer = function () {
  this.occupe = true;
  this.afficherMessage(GTraductions.get("zoneBase.messagePatience"), false);
  this.afficherEtat();
};

PageDemarrer.prototype.terminer = function (aErreur) {
  this.occupe = false;
  if (aErreur) {
    this.afficherMessage(aErreur.message, true);
  } else {
    this.afficherMessage(GTraductions.get("zoneBase.messageSucces"), false);
  }
  this.actualiser();
};

PageDemarrer.prototype.mettreEnService = function () {
  var lThis = this;
  this.commencer();
  AppelSoap.appeler("PublicationServeur", "MettreEnService", "<AContexte/>", function () {
    lThis.terminer(null);
  }, function (aErreur) {
    if (aErreur.classe === "REMiseEnServiceImpossibleMdpSPRNonValide") {
      lThis.occupe = false;
      lThis.afficherMessage("", false);
      lThis.afficherEtat();
      new FenetreMotDePasseSPR(function () {
        lThis.mettreEnService();
      });
    } else {
      lThis.terminer(aErreur);
    }
  });
};

PageDemarrer.prototype.arreter = function (aForcer) {
  var lThis = this;
  this.commencer();
  AppelSoap.appeler("PublicationServeur", "ArreterMiseEnService",
    "<AContexte>" + AppelSoap.texteXml("ForcerArret", aForcer ? "true" : "false") + "</AContexte>", function () {
      lThis.terminer(null);
    }, function (aErreur) {
      if (aErreur.classe !== "REDesactivationImpossibleClientsConnectes") {
        lThis.terminer(aErreur);
        return;
      }
      lThis.occupe = false;
      lThis.afficherMessage("", false);
      lThis.afficherEtat();
      var lFenetre = new Fenetre("fenetre_arret", ConstantesApplication.textes.titreArret);
      Outils.creer("p", "Fenetre_Explication", aErreur.message, lFenetre.contenu);
      lFenetre.ajouterBouton("fenetre_arret_forcer", ConstantesApplication.textes.arreterQuandMeme, function () {
        lFenetre.fermer();
        lThis.arreter(true);
      }, true);
      lFenetre.ajouterBouton("fenetre_arret_annuler", GTraductions.get("zoneBase.annuler"), function () {
        lFenetre.fermer();
      });
    });
};

/*
 * FenetreMotDePasseSPR: the supervisor's password, typed twice, checked here for its length and sent to the users
 * port; aSurSucces runs once the server took it.
 */
function FenetreMotDePasseSPR(aSurSucces) {
  var lThis = this;
  var lFenetre = new Fenetre("fenetre_mdp_spr", GTraductions.get("zoneBase.titreFenetreSaisieMdpSPR"));
  this.fenetre = lFenetre;
  Outils.creer("p", "Fenetre_Explication", GTraductions.get("fenetreSaisieMdpSPR.labelExplicatif"), lFenetre.contenu);
  this.saisie = lFenetre.ajouterChamp("mdp_spr_saisie", GTraductions.get("fenetreSaisieMdpSPR.labelInputSaisieMdp"),
    "password");
  this.confirmation = lFenetre.ajouterChamp("mdp_spr_confirmation",
    GTraductions.get("fenetreSaisieMdpSPR.labelInputConfirmationMdp"), "password");
  this.saisie.maxLength = ConstantesApplication.longueurMaxMotDePasse;
  this.confirmation.maxLength = ConstantesApplication.longueurMaxMotDePasse;
  this.boutonValider = lFenetre.ajouterBouton("mdp_spr_valider", ConstantesApplication.textes.valider, function () {
    lThis.valider(aSurSucces);
  }, true);
  lFenetre.ajouterBouton("mdp_spr_annuler", GTraductions.get("zoneBase.annuler"), function () {
    lFenetre.fermer();
  });
  this.saisie.focus();
}

FenetreMotDePasseSPR.prototype.valider = function (aSurSucces) {
  var lThis = this;
  var lMotDePasse = this.saisie.value;
  if (lMotDePasse.length < ConstantesApplication.longueurMinMotDePasse ||
    lMotDePasse.length > ConstantesApplication.longueurMaxMotDePasse) {
    this.fenetre.afficherMessage(GTraductions.get("fenetreSaisieMdpSPR.messageSaisieIncorrecte"), true);
    return;
  }
  if (lMotDePasse !== this.confirmation.value) {
    this.fenetre.afficherMessage(GTraductions.get("fenetreSaisieMdpSPR.messageMdpDifferents"), true);
    return;
  }
  this.boutonValider.disabled = true;
  this.fenetre.afficherMessage(GTraductions.get("zoneBase.messagePatience"), false);
  AppelSoap.appeler("GestionUtilisateurs", "SetMotDePasseSPR", AppelSoap.texteXml("AMotDePasse", lMotDePasse),
    function () {
      lThis.fenetre.fermer();
      aSurSucces();
    }, function (aErreur) {
      lThis.boutonValider.disabled = false;
      lThis.fenetre.afficherMessage(aErreur.classe === "REMotDePasseNonValide"
        ? GTraductions.get("zoneBase.messageMotDePasseNonValide") : aErreur.message, true);
    });
};
