/*
 * Main: the administration console's page. The page's body creates it and calls start with the start parameters
 * written by the server (the session's masked anti-forgery token among them); start closes the loading message and
 * draws the console's frame: a header with the title and the logout button, one tab per page and the page zone.
 */
function Main() {
  this.page = null;
  this.conteneur = null;
}

// The start parameters of the page, as the server wrote them.
Main.parametres = {};

// The console's pages, each under the index of its title in the translations' "onglets.onglets".
Main.pages = [
  { onglet: 0, id: "demarrer", creer: function (aZone) { return new PageDemarrer(aZone); } },
  { onglet: 1, id: "sauvegardes", creer: function (aZone) { return new PageSauvegardes(aZone); } },
  { onglet: 2, id: "connexions", creer: function (aZone) { return new PageSuiviConnexions(aZone); } },
  { onglet: 3, id: "autresbases", creer: function (aZone) { return new PageAutresBases(aZone); } },
  { onglet: 4, id: "historique", creer: function (aZone) { return new PageHistorique(aZone); } },
  { onglet: 5, id: "securite", creer: function (aZone) { return new PageSecurite(aZone); } }
];

Main.prototype.start = function (aParametres) {
  assert(typeof GTraductions === "object", "traductions absentes");
  Main.parametres = aParametres || {};
  AppelSoap.jeton = Main.parametres.jetonCsrf || "";
  /*[IF DEBUG]*/
  if (window.console) {
    window.console.log("Main.start", Main.parametres);
  }
  /*[ENDIF DEBUG]*/
  GMessageInformatifChargement.attenteParametres();
  this.construire(Outils.element("div"));
  GMessageInformatifChargement.fermer();
};

Main.prototype.construire = function (aConteneur) {
  if (!aConteneur) {
    return;
  }
  var lThis = this;
  this.conteneur = aConteneur;
  Outils.vider(aConteneur);
  document.body.style.overflow = "auto";

  var lEntete = Outils.creer("div", "Console_Entete", null, aConteneur);
  var lLogo = Outils.creer("img", "Console_Logo", null, lEntete);
  lLogo.src = ConstantesApplication.images.logo;
  lLogo.alt = "";
  Outils.creer("span", "Console_Titre", document.title, lEntete);
  Main.formulaireDeconnexion(lEntete);

  var lOnglets = GTraductions.getListe("onglets.onglets");
  var lBulles = GTraductions.getListe("onglets.hint");
  var lListe = Outils.creer("ul", "Console_Onglets", null, aConteneur);
  for (var i = 0; i < Main.pages.length; i++) {
    var lPage = Main.pages[i];
    var lOnglet = Outils.creer("li", "Console_Onglet", lOnglets[lPage.onglet] || lPage.id, lListe);
    lOnglet.id = "onglet_" + lPage.id;
    lOnglet.title = lBulles[lPage.onglet] || "";
    lOnglet.setAttribute("data-page", String(i));
    lOnglet.onclick = function () {
      lThis.choisirPage(parseInt(this.getAttribute("data-page"), 10));
    };
  }
  Outils.creer("div", "Console_Page", null, aConteneur).id = "Console_Page";
  this.choisirPage(0);
};

Main.prototype.choisirPage = function (aIndice) {
  var lOnglets = this.conteneur.querySelectorAll(".Console_Onglet");
  for (var i = 0; i < lOnglets.length; i++) {
    lOnglets[i].className = i === aIndice ? "Console_Onglet Console_OngletActif" : "Console_Onglet";
  }
  if (this.page && this.page.fermer) {
    this.page.fermer();
  }
  var lZone = Outils.element("Console_Page");
  Outils.vider(lZone);
  this.page = Main.pages[aIndice].creer(lZone);
};

// Logout: a form posted with the session's token in its field.
Main.formulaireDeconnexion = function (aParent) {
  var lFormulaire = Outils.creer("form", "Console_Deconnexion", null, aParent);
  lFormulaire.method = "post";
  lFormulaire.action = ConstantesApplication.pageDeconnexion;
  var lJeton = Outils.creer("input", null, null, lFormulaire);
  lJeton.type = "hidden";
  lJeton.name = "jetonCsrf";
  lJeton.value = AppelSoap.jeton;
  var lBouton = Outils.creer("button", "Console_Bouton Console_BoutonEntete", ConstantesApplication.textes.deconnexion,
    lFormulaire);
  lBouton.type = "submit";
  lBouton.id = "bouton_deconnexion";
};
