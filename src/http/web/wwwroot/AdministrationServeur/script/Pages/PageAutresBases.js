/*
 * PageAutresBases: the page "Autres bases": the base files of the managed folders by group (the base-file port's
 * GetBases), each with its identity card, the replacement of the current base by it (the server out of service),
 * its renaming and its deletion (both confirmed in a window); the transfer of a base file to the server
 * ("uploadfichier"), the transferred base then offered as the others; a new base with its time grid.
 */
function PageAutresBases(aZone) {
  var lThis = this;
  this.actif = false;
  this.baseChargee = false;

  var lCarteBases = Outils.creer("div", "Console_Carte", null, aZone);
  Outils.creer("h2", "Console_TitreCarte", GTraductions.getListe("onglets.onglets")[3] || "", lCarteBases);
  this.etat = Outils.creer("div", "AutresBases_Etat", "", lCarteBases);
  this.etat.id = "autresbases_etat";
  var lCommandes = Outils.creer("div", "Console_Commandes", null, lCarteBases);
  Outils.bouton(ConstantesApplication.textes.actualiser, function () {
    lThis.actualiser();
  }, lCommandes).id = "bouton_actualiser";
  this.message = Outils.creer("div", "Console_Message", null, lCarteBases);
  this.message.id = "autresbases_message";
  this.liste = Outils.creer("div", "AutresBases_Liste", null, lCarteBases);
  this.liste.id = "autresbases_liste";

  var lCarteTransfert = Outils.creer("div", "Console_Carte AutresBases_CarteSuivante", null, aZone);
  Outils.creer("h2", "Console_TitreCarte", PageAutresBases.textes.transferer, lCarteTransfert);
  Outils.creer("p", "AutresBases_Explication", PageAutresBases.textes.explicationTransfert, lCarteTransfert);
  var lTransfert = Outils.creer("div", "Console_Commandes", null, lCarteTransfert);
  this.fichier = Outils.creer("input", null, null, lTransfert);
  this.fichier.type = "file";
  this.fichier.id = "autresbases_fichier";
  this.boutonTransferer = Outils.bouton(PageAutresBases.textes.transferer, function () {
    lThis.transferer();
  }, lTransfert, "Console_BoutonPrincipal");
  this.boutonTransferer.id = "autresbases_transferer";
  this.messageTransfert = Outils.creer("div", "Console_Message", null, lCarteTransfert);
  this.messageTransfert.id = "autresbases_message_transfert";

  var lCarteNouvelle = Outils.creer("div", "Console_Carte AutresBases_CarteSuivante", null, aZone);
  Outils.creer("h2", "Console_TitreCarte", GTraductions.get("pageDemarrage.titreNouvelleBase"), lCarteNouvelle);
  Outils.creer("p", "AutresBases_Explication", PageAutresBases.textes.explicationNouvelleBase, lCarteNouvelle);
  var lNouvelle = Outils.creer("div", "Console_Commandes", null, lCarteNouvelle);
  this.boutonNouvelle = Outils.bouton(GTraductions.get("zoneNouvelleBase.nouvelleBase"), function () {
    new FenetreNouvelleBase(lThis);
  }, lNouvelle);
  this.boutonNouvelle.id = "autresbases_nouvelle";

  this.actualiser();
}

// Texts of this page that the translation sets do not carry.
PageAutresBases.textes = {
  transferer: "Transférer une base",
  explicationTransfert: "Choisissez un fichier de base sur ce poste, puis transférez-le vers le serveur.",
  explicationNouvelleBase: "Le serveur hors service, une base vide remplace la base courante, qui est archivée.",
  detail: "Détail",
  fermer: "Fermer",
  base: "Base",
  horsServiceRequis: "Arrêtez le serveur pour remplacer la base courante ou créer une nouvelle base.",
  aucuneBase: "Aucune base",
  confirmationSuppression: "La base #1 sera supprimée définitivement. Voulez-vous continuer ?",
  nouveauNom: "Nouveau nom :",
  joursOuvres: "Jours ouvrés",
  heuresParJour: "Heures par jour",
  placesParHeure: "Pas horaire (places par heure)",
  nonEnregistree: "La base est en place mais n'est pas enregistrée, elle ne peut pas être mise en service : #1",
  jours: ["Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"],
  joursZK: ["ZK_Lundi", "ZK_Mardi", "ZK_Mercredi", "ZK_Jeudi", "ZK_Vendredi", "ZK_Samedi", "ZK_Dimanche"]
};

// The bases transferred since the console's page was loaded, shown even when their folder's category is not listed.
PageAutresBases.transferees = [];

// The categories of folders listed, and the group of each folder key (the others: archives and backups).
PageAutresBases.categories = ["CATBASES", "CATSAUV", "CATSAUVEGARDES", "CATARCHIVES", "CATANCIENNESBASESDETRAVAIL"];
PageAutresBases.groupes = [
  { cle: "pageGestionBases.basesArchiveesEtSauvegardees", codes: null },
  { cle: "pageGestionBases.baseTelechargees", codes: ["TELECHARGEMENT"] },
  { cle: "pageGestionBases.anciennesBasesCourantes", codes: ["ANCIENNESBASESDETRAVAIL"] }
];

// The kind of a base file: a transferred base or an old current base by its folder, else by its extension.
PageAutresBases.genre = function (aBase) {
  if (aBase.code === "TELECHARGEMENT") {
    return GTraductions.get("pageAffichageCategorieBases.memoTelechargement");
  }
  if (aBase.code === "ANCIENNESBASESDETRAVAIL") {
    return GTraductions.get("pageAffichageCategorieBases.memoAncBase");
  }
  switch (String(aBase.nom).toLowerCase().replace(/^.*(\.[^.]*)$/, "$1")) {
    case ".sauv":
      return GTraductions.get("pageAffichageCategorieBases.memoSauvegarde");
    case ".zip":
    case ".arch":
      return GTraductions.get("pageAffichageCategorieBases.memoArchive");
    case ".hzek":
      return GTraductions.get("pageAffichageCategorieBases.memoTelechargement");
    default:
      return PageAutresBases.textes.base;
  }
};

PageAutresBases.prototype.afficherMessage = function (aElement, aTexte, aErreur) {
  aElement.textContent = aTexte || "";
  aElement.className = "Console_Message" + (aErreur ? " Console_Erreur" : aTexte ? " Console_Succes" : "");
};

// The server's state, then the bases.
PageAutresBases.prototype.actualiser = function () {
  var lThis = this;
  AppelSoap.appeler("EtatServeur", "GetInfosEtatServeur", "", function (aInfos) {
    lThis.actif = AppelSoap.booleen(aInfos, "Actif");
    lThis.baseChargee = AppelSoap.booleen(aInfos, "BaseChargee");
    // The name without the managed folder's key that may precede it ("%KEY%/").
    var lBase = lThis.baseChargee ? AppelSoap.texte(aInfos, "NomBaseChargee").replace(/^%[^%\/]*%\//, "")
      : GTraductions.get("zoneBaseCouranteDetail.aucuneBaseChargee");
    lThis.etat.textContent = GTraductions.get("objetBaseCourante.baseCourante") + " : " + lBase + " (" +
      GTraductions.get(lThis.actif ? "objetBaseCourante.enService" : "objetBaseCourante.horsService") + ")";
    lThis.boutonNouvelle.disabled = lThis.actif;
    lThis.chargerBases();
  }, function (aErreur) {
    lThis.afficherMessage(lThis.message, aErreur.message, true);
  });
};

PageAutresBases.prototype.chargerBases = function () {
  var lThis = this;
  var lCategories = "";
  for (var i = 0; i < PageAutresBases.categories.length; i++) {
    lCategories += AppelSoap.texteXml("item", PageAutresBases.categories[i]);
  }
  AppelSoap.appeler("GestionFichierBase", "GetBases", "<ACategories>" + lCategories + "</ACategories>",
    function (aRetour) {
      lThis.afficherBases(aRetour ? aRetour.textContent : "");
    }, function (aErreur) {
      lThis.afficherMessage(lThis.message, aErreur.message, true);
    });
};

// aTexte: <BASES><BASE CODE CATEGORIE CHEMIN NOM RELATIF/>...</BASES>; the bases transferred in this page join
// their group.
PageAutresBases.prototype.afficherBases = function (aTexte) {
  var lBases = [];
  var lRacine = aTexte ? new DOMParser().parseFromString(aTexte, "text/xml").documentElement : null;
  var lNoeuds = lRacine ? AppelSoap.enfants(lRacine) : [];
  var lChemins = {};
  for (var i = 0; i < lNoeuds.length; i++) {
    var lCode = lNoeuds[i].getAttribute("CODE") || "";
    var lNom = lNoeuds[i].getAttribute("NOM") || "";
    var lChemin = "|" + lCode + "|" + (lNoeuds[i].getAttribute("RELATIF") || lNom);
    lChemins[lChemin] = true;
    lBases.push({ code: lCode, nom: lNom, chemin: lChemin });
  }
  // A transferred base that the listing does not give (its folder not among the categories).
  for (var j = 0; j < PageAutresBases.transferees.length; j++) {
    if (!lChemins[PageAutresBases.transferees[j].chemin]) {
      lBases.push(PageAutresBases.transferees[j]);
    }
  }
  Outils.vider(this.liste);
  for (var g = 0; g < PageAutresBases.groupes.length; g++) {
    var lGroupe = PageAutresBases.groupes[g];
    var lMembres = lBases.filter(function (aBase) {
      if (lGroupe.codes) {
        return lGroupe.codes.indexOf(aBase.code) >= 0;
      }
      return PageAutresBases.groupes.every(function (aAutre) {
        return !aAutre.codes || aAutre.codes.indexOf(aBase.code) < 0;
      });
    });
    this.afficherGroupe(GTraductions.get(lGroupe.cle), lMembres, "autresbases_groupe_" + g);
  }
};

PageAutresBases.prototype.afficherGroupe = function (aTitre, aBases, aId) {
  var lThis = this;
  var lSection = Outils.creer("div", "AutresBases_Groupe", null, this.liste);
  lSection.id = aId;
  Outils.creer("h3", "AutresBases_TitreGroupe", aTitre + " (" + aBases.length + ")", lSection);
  if (aBases.length === 0) {
    Outils.creer("div", "AutresBases_Vide", PageAutresBases.textes.aucuneBase, lSection);
    return;
  }
  var lTable = Outils.creer("table", "Console_Tableau", null, lSection);
  var lEntete = Outils.creer("tr", null, null, Outils.creer("thead", null, null, lTable));
  Outils.creer("th", null, GTraductions.get("pageGestionBases.nom"), lEntete);
  Outils.creer("th", null, GTraductions.get("pageGestionBases.type"), lEntete);
  Outils.creer("th", "AutresBases_ColonneActions", "", lEntete);
  var lCorps = Outils.creer("tbody", null, null, lTable);
  aBases.forEach(function (aBase) {
    var lLigne = Outils.creer("tr", "AutresBases_Base", null, lCorps);
    lLigne.setAttribute("data-chemin", aBase.chemin);
    Outils.creer("td", "AutresBases_Nom", aBase.nom, lLigne);
    Outils.creer("td", null, PageAutresBases.genre(aBase), lLigne);
    var lActions = Outils.creer("td", "AutresBases_Actions", null, lLigne);
    Outils.bouton(PageAutresBases.textes.detail, function () {
      lThis.afficherCarte(aBase);
    }, lActions, "AutresBases_Detail");
    var lRemplacer = Outils.bouton(GTraductions.get(lThis.baseChargee
      ? "pageGestionBases.commandeRlbcCasBaseChargee" : "pageGestionBases.commandeRlbcCasBaseNonChargee"),
    function () {
      lThis.confirmerRemplacement(aBase);
    }, lActions, "AutresBases_Remplacer");
    lRemplacer.disabled = lThis.actif;
    lRemplacer.title = lThis.actif ? PageAutresBases.textes.horsServiceRequis : "";
    Outils.bouton(GTraductions.get("zoneBase.commandeRenommer"), function () {
      lThis.renommer(aBase);
    }, lActions, "AutresBases_Renommer");
    Outils.bouton(GTraductions.get("pageGestionBases.commandeSupprimer"), function () {
      lThis.confirmerSuppression(aBase);
    }, lActions, "AutresBases_Supprimer");
  });
};

// The lines of an identity card: its counts, each under its translation (with the page's own text when the set
// has none), a count shown only when the base manages what it counts.
PageAutresBases.comptes = [
  { nom: "NBMATIERES", cle: "matieres", texte: "matières" },
  { nom: "NBPROFS", cle: "professeurs", texte: "enseignants" },
  { nom: "NBCLASSES", cle: "classes", texte: "classes" },
  { nom: "NBTDS", cle: "tds", texte: "TD" },
  { nom: "NBOPTIONS", cle: "options", texte: "options" },
  { nom: "NBGROUPES", cle: "groupes", texte: "groupes" },
  { nom: "NBSALLES", cle: "salles", texte: "salles" },
  { nom: "NBSITES", cle: "sites", texte: "sites", si: "AVECGESTIONSITES" },
  { nom: "NBELEVES", cle: "eleves", texte: "étudiants", si: "AVECGESTIONELEVES" },
  { nom: "NBRESPONSABLES", cle: "parents", texte: "parents", si: "AVECGESTIONELEVES" },
  { nom: "NBCOURS", cle: "cours", texte: "cours" },
  { nom: "NBMODULES", cle: "modules", texte: "modules" },
  { nom: "NBCURSUS", cle: "cursus", texte: "cursus", si: "AVECGESTIONCURSUS" },
  { nom: "NBDEMANDES", cle: "demandes", texte: "demandes de réservation" },
  { nom: "NBPROGRAMMES", cle: "programmes", texte: "programmes" },
  { nom: "NBABSENCESELEVES", cle: "absences", texte: "absences" },
  { nom: "NBDOCJOINT", cle: "docsJoints", texte: "documents joints" },
  { nom: "NBDEVOIRS", cle: "devoirs", texte: "devoirs" },
  { nom: "NBNOTES", cle: "notes", texte: "notes" },
  { nom: "NBAPPRECIATIONS", cle: "appreciations", texte: "appréciations" }
];

// The identity card of a base in a window: its dates, then its counts.
PageAutresBases.prototype.afficherCarte = function (aBase) {
  var lThis = this;
  AppelSoap.appeler("GestionFichierBase", "GetCarteIdentiteBase", AppelSoap.texteXml("ANomFichierBase", aBase.chemin),
    function (aRetour) {
      var lFenetre = new Fenetre("fenetre_carte", GTraductions.get("zoneBaseCouranteDetail.detailDe") + " " +
        aBase.nom);
      lFenetre.ajouterBouton("fenetre_carte_fermer", PageAutresBases.textes.fermer, function () {
        lFenetre.fermer();
      }, true);
      var lTexte = aRetour ? aRetour.textContent : "";
      var lRacine = lTexte ? new DOMParser().parseFromString(lTexte, "text/xml").documentElement : null;
      var lValeurs = {};
      var lEnfants = lRacine && lRacine.localName === "CARTEIDENTITE" ? AppelSoap.enfants(lRacine) : [];
      for (var i = 0; i < lEnfants.length; i++) {
        lValeurs[lEnfants[i].localName] = lEnfants[i].textContent;
      }
      if (lEnfants.length === 0) {
        Outils.creer("p", "Fenetre_Explication", GTraductions.get("zoneBaseCouranteDetail.detailBaseImpossible"),
          lFenetre.contenu);
        return;
      }
      var lTable = Outils.creer("table", "Console_Proprietes AutresBases_CarteValeurs", null, lFenetre.contenu);
      lTable.id = "autresbases_carte_valeurs";
      var lAjouter = function (aLibelle, aValeur) {
        var lLigne = Outils.creer("tr", null, null, lTable);
        Outils.creer("th", null, aLibelle, lLigne);
        Outils.creer("td", null, aValeur, lLigne);
      };
      // A date left at zero (the day before 1900) is not shown.
      if (lValeurs.DATECONSTRUCTION && lValeurs.DATECONSTRUCTION.indexOf("1899") !== 0) {
        lAjouter(GTraductions.get("zoneBaseCouranteDetail.construiteLe"),
          Outils.formaterDate(lValeurs.DATECONSTRUCTION));
      }
      if (lValeurs.DATEECRITURE && lValeurs.DATEECRITURE.indexOf("1899") !== 0) {
        lAjouter(GTraductions.get("zoneBaseCouranteDetail.derniereSaisieLe"),
          Outils.formaterDate(lValeurs.DATEECRITURE));
      }
      PageAutresBases.comptes.forEach(function (aCompte) {
        if (lValeurs[aCompte.nom] === undefined || (aCompte.si && lValeurs[aCompte.si] !== "true")) {
          return;
        }
        var lCle = "zoneBaseCouranteDetail." + aCompte.cle;
        var lLibelle = GTraductions.existe(lCle) ? GTraductions.get(lCle) : aCompte.texte;
        lAjouter(lLibelle.charAt(0).toUpperCase() + lLibelle.substring(1), lValeurs[aCompte.nom]);
      });
    }, function (aErreur) {
      lThis.afficherMessage(lThis.message, aErreur.message, true);
    });
};

// A window asking to confirm aAction: its title, its question, its confirmation button.
PageAutresBases.confirmer = function (aId, aTitre, aQuestion, aBouton, aAction) {
  var lFenetre = new Fenetre(aId, aTitre);
  Outils.creer("p", "Fenetre_Explication", aQuestion, lFenetre.contenu);
  lFenetre.ajouterBouton(aId + "_confirmer", aBouton, function () {
    lFenetre.fermer();
    aAction();
  }, true);
  lFenetre.ajouterBouton(aId + "_annuler", GTraductions.get("zoneBase.annuler"), function () {
    lFenetre.fermer();
  });
  return lFenetre;
};

PageAutresBases.prototype.confirmerRemplacement = function (aBase) {
  var lThis = this;
  var lTitre = GTraductions.get(this.baseChargee
    ? "pageGestionBases.commandeRlbcCasBaseChargee" : "pageGestionBases.commandeRlbcCasBaseNonChargee");
  PageAutresBases.confirmer("fenetre_remplacement", lTitre, GTraductions.get(this.baseChargee
    ? "pageGestionBases.messageConfirmationRLBC" : "pageGestionBases.messageConfirmationRLBCcasAucuneBaseChargee"),
  lTitre, function () {
    lThis.afficherMessage(lThis.message, GTraductions.get("zoneBase.messagePatience"), false);
    AppelSoap.appeler("GestionFichierBase", "RemplacerBaseCourante",
      AppelSoap.texteXml("ACheminRelatifBaseCourante", "") +
      AppelSoap.texteXml("ACheminRelatifBaseDeRemplacement", aBase.chemin) +
      AppelSoap.texteXml("ACheminRelatifRepertoireSauvegardeBaseCourante", ""), function () {
        lThis.enregistrerBaseEnPlace();
      }, function (aErreur) {
        lThis.afficherMessage(lThis.message, aErreur.message, true);
        lThis.actualiser();
      });
  });
};

// A base put in place (read, its initial articles added) is saved so that it can be put in service; a save that
// fails is shown with its cause.
PageAutresBases.prototype.enregistrerBaseEnPlace = function () {
  var lThis = this;
  AppelSoap.appeler("GestionFichierBase", "Enregistrer", "", function () {
    lThis.afficherMessage(lThis.message, GTraductions.get("zoneBase.messageSucces"), false);
    lThis.actualiser();
  }, function (aErreur) {
    lThis.afficherMessage(lThis.message, Outils.formater(PageAutresBases.textes.nonEnregistree, aErreur.message), true);
    lThis.actualiser();
  });
};

PageAutresBases.prototype.confirmerSuppression = function (aBase) {
  var lThis = this;
  var lTitre = GTraductions.get("pageGestionBases.commandeSupprimer");
  PageAutresBases.confirmer("fenetre_suppression", lTitre,
    Outils.formater(PageAutresBases.textes.confirmationSuppression, aBase.nom), lTitre, function () {
      AppelSoap.appeler("GestionFichierBase", "SupprimerBase", AppelSoap.texteXml("ACheminRelatifBase", aBase.chemin),
        function () {
          PageAutresBases.transferees = PageAutresBases.transferees.filter(function (aAutre) {
            return aAutre.chemin !== aBase.chemin;
          });
          lThis.afficherMessage(lThis.message, GTraductions.get("zoneBase.messageSucces"), false);
          lThis.actualiser();
        }, function (aErreur) {
          lThis.afficherMessage(lThis.message, aErreur.message, true);
        });
    });
};

PageAutresBases.prototype.renommer = function (aBase) {
  var lThis = this;
  var lFenetre = new Fenetre("fenetre_renommer", GTraductions.get("zoneBase.commandeRenommer") + " " + aBase.nom);
  var lNom = lFenetre.ajouterChamp("renommer_nom", PageAutresBases.textes.nouveauNom);
  lNom.value = aBase.nom;
  lFenetre.ajouterBouton("renommer_valider", ConstantesApplication.textes.valider, function () {
    if (!PageAutresBases.nomValide(lNom.value)) {
      lFenetre.afficherMessage(GTraductions.get("fenetreNouvelleBase.messageSaisieIncorrecte"), true);
      return;
    }
    AppelSoap.appeler("GestionFichierBase", "Renommer", "<AInfos>" + AppelSoap.texteXml("AncienNom", aBase.chemin) +
      AppelSoap.texteXml("NouveauNom", lNom.value) + "</AInfos>", function () {
      lFenetre.fermer();
      PageAutresBases.transferees.forEach(function (aAutre) {
        if (aAutre.chemin === aBase.chemin) {
          aAutre.chemin = aBase.chemin.substring(0, aBase.chemin.length - aBase.nom.length) + lNom.value;
          aAutre.nom = lNom.value;
        }
      });
      lThis.actualiser();
    }, function (aErreur) {
      lFenetre.afficherMessage(aErreur.message, true);
    });
  }, true);
  lFenetre.ajouterBouton("renommer_annuler", GTraductions.get("zoneBase.annuler"), function () {
    lFenetre.fermer();
  });
  lNom.focus();
};

// A plain file name: not empty, no folder, no control character.
PageAutresBases.nomValide = function (aNom) {
  return typeof aNom === "string" && aNom.length > 0 && aNom.length <= 255 && aNom !== "." && aNom !== ".." &&
    !/[\/\\\x00-\x1f\x7f]/.test(aNom);
};

// The chosen file posted to "uploadfichier"; the answer is "1|<console path>" or "0|<message>".
PageAutresBases.prototype.transferer = function () {
  var lThis = this;
  var lFichier = this.fichier.files && this.fichier.files[0];
  if (!lFichier) {
    this.afficherMessage(this.messageTransfert, GTraductions.get("upload.echecSelection"), true);
    return;
  }
  var lDonnees = new FormData();
  lDonnees.append("NomFichier", lFichier.name);
  lDonnees.append("fichier", lFichier, lFichier.name);
  var lRequete = new XMLHttpRequest();
  lRequete.open("POST", ConstantesApplication.urlServiceWeb + "uploadfichier", true);
  lRequete.setRequestHeader("X-Jeton-Csrf", AppelSoap.jeton);
  lRequete.onreadystatechange = function () {
    if (lRequete.readyState !== 4) {
      return;
    }
    lThis.boutonTransferer.disabled = false;
    if (lRequete.status === 401 || lRequete.status === 403) {
      window.location.href = ConstantesApplication.pageConnexion;
      return;
    }
    var lTexte = lRequete.status === 200 ? String(lRequete.responseText) : "";
    if (lTexte.indexOf("1|") === 0) {
      var lChemin = lTexte.substring(2);
      var lCle = /^\|([^|]*)\|/.exec(lChemin);
      PageAutresBases.transferees.push({ code: lCle ? lCle[1] : "", nom: lChemin.replace(/^.*[\/|]/, ""),
        chemin: lChemin });
      lThis.afficherMessage(lThis.messageTransfert, GTraductions.get("upload.succesTransfert"), false);
      lThis.fichier.value = "";
      lThis.actualiser();
    } else {
      lThis.afficherMessage(lThis.messageTransfert, lTexte.indexOf("0|") === 0 ? lTexte.substring(2)
        : GTraductions.get("upload.formatReponseIncorrect"), true);
    }
  };
  this.boutonTransferer.disabled = true;
  this.afficherMessage(this.messageTransfert, GTraductions.get("zoneBase.messagePatience"), false);
  lRequete.send(lDonnees);
};

/*
 * FenetreNouvelleBase: the name of a new base and its time grid (working days, hours per day, places per hour),
 * proposed from the grid port's GetParametresGrilleHoraire and sent to NouvelleBaseZK.
 */
function FenetreNouvelleBase(aPage) {
  var lThis = this;
  var lFenetre = new Fenetre("fenetre_nouvelle_base", GTraductions.get("zoneNouvelleBase.titreFenetreNouvelleBase"));
  this.fenetre = lFenetre;
  Outils.creer("p", "Fenetre_Explication", GTraductions.get("fenetreNouvelleBase.detailExplicatifRemplacementBase"),
    lFenetre.contenu);
  this.nom = lFenetre.ajouterChamp("nouvelle_base_nom", GTraductions.get("fenetreNouvelleBase.labelExplicatif"));
  Outils.creer("div", "Fenetre_Libelle", PageAutresBases.textes.joursOuvres, lFenetre.contenu);
  var lJours = Outils.creer("div", "AutresBases_Jours", null, lFenetre.contenu);
  this.jours = [];
  for (var i = 0; i < 7; i++) {
    var lJour = Outils.creer("label", "AutresBases_Jour", null, lJours);
    var lCase = Outils.creer("input", null, null, lJour);
    lCase.type = "checkbox";
    lCase.id = "nouvelle_base_jour_" + i;
    Outils.creer("span", null, PageAutresBases.textes.jours[i], lJour);
    this.jours.push(lCase);
  }
  this.heures = lFenetre.ajouterChamp("nouvelle_base_heures", PageAutresBases.textes.heuresParJour, "number");
  this.places = lFenetre.ajouterChamp("nouvelle_base_places", PageAutresBases.textes.placesParHeure, "number");
  this.heures.min = "1";
  this.heures.max = "24";
  this.places.min = "1";
  this.places.max = "12";
  this.boutonCreer = lFenetre.ajouterBouton("nouvelle_base_creer", GTraductions.get("zoneNouvelleBase.creer"),
    function () {
      lThis.creer(aPage);
    }, true);
  lFenetre.ajouterBouton("nouvelle_base_annuler", GTraductions.get("zoneNouvelleBase.annuler"), function () {
    lFenetre.fermer();
  });
  AppelSoap.appeler("GestionFichierBaseZK", "GetParametresGrilleHoraire", "", function (aGrille) {
    var lJoursOuvres = AppelSoap.enfants(AppelSoap.enfant(aGrille, "JoursOuvres"));
    for (var j = 0; j < lJoursOuvres.length; j++) {
      var lRang = PageAutresBases.textes.joursZK.indexOf(AppelSoap.texte(lJoursOuvres[j], "JourZK"));
      if (lRang >= 0) {
        lThis.jours[lRang].checked = AppelSoap.booleen(lJoursOuvres[j], "Ouvre");
      }
    }
    lThis.heures.value = AppelSoap.texte(aGrille, "NbHeuresParJour");
    lThis.places.value = AppelSoap.texte(aGrille, "NbPlacesParHeure");
  }, function (aErreur) {
    lFenetre.afficherMessage(aErreur.message, true);
  });
  this.nom.focus();
}

FenetreNouvelleBase.prototype.creer = function (aPage) {
  var lThis = this;
  var lHeures = parseInt(this.heures.value, 10);
  var lPlaces = parseInt(this.places.value, 10);
  if (!PageAutresBases.nomValide(this.nom.value) || !(lHeures >= 1 && lHeures <= 24) ||
    !(lPlaces >= 1 && lPlaces <= 12)) {
    this.fenetre.afficherMessage(GTraductions.get("fenetreNouvelleBase.messageSaisieIncorrecte"), true);
    return;
  }
  var lJours = "";
  for (var i = 0; i < 7; i++) {
    lJours += "<item>" + AppelSoap.texteXml("JourZK", PageAutresBases.textes.joursZK[i]) +
      AppelSoap.texteXml("Ouvre", this.jours[i].checked ? "true" : "false") + "</item>";
  }
  var lDate = new Date();
  var lDeuxChiffres = function (n) {
    return (n < 10 ? "0" : "") + n;
  };
  var lPremiereDate = lDate.getFullYear() + "-" + lDeuxChiffres(lDate.getMonth() + 1) + "-" +
    lDeuxChiffres(lDate.getDate()) + "T00:00:00";
  this.boutonCreer.disabled = true;
  this.fenetre.afficherMessage(GTraductions.get("zoneBase.messagePatience"), false);
  AppelSoap.appeler("GestionFichierBaseZK", "NouvelleBaseZK", AppelSoap.texteXml("ANomNouvelleBase", this.nom.value) +
    AppelSoap.texteXml("APremiereDate", lPremiereDate) + "<AParametresGrilleHoraire><JoursOuvres>" + lJours +
    "</JoursOuvres>" + AppelSoap.texteXml("NbHeuresParJour", lHeures) +
    AppelSoap.texteXml("NbPlacesParHeure", lPlaces) +
    "</AParametresGrilleHoraire>", function () {
    lThis.fenetre.fermer();
    aPage.enregistrerBaseEnPlace();
  }, function (aErreur) {
    lThis.boutonCreer.disabled = false;
    lThis.fenetre.afficherMessage(aErreur.message, true);
  });
};
