/*
 * Main: the entry point of the administration console. The page's body calls Start with the start parameters
 * written by the server; Main.start keeps them, closes the loading message and draws the console's frame with the
 * texts of GTraductions.
 */
var Main = {
  parametres: null,

  start: function (params) {
    assert(typeof GTraductions === "object", "traductions absentes");
    Main.parametres = params || {};
    /*[IF DEBUG]*/
    if (window.console) {
      window.console.log("Main.start", Main.parametres);
    }
    /*[ENDIF DEBUG]*/
    GMessageInformatifChargement.attenteParametres();
    Main.construire(Outils.element("div"));
    GMessageInformatifChargement.fermer();
  },

  // The console's frame: header with the logo, one tab per title of "onglets.onglets", and the page zone.
  construire: function (aConteneur) {
    if (!aConteneur) {
      return;
    }
    var lOnglets = GTraductions.getListe("onglets.onglets");
    var lBulles = GTraductions.getListe("onglets.hint");
    var lHtml = [];
    lHtml.push('<div class="Console_Entete">');
    lHtml.push('<img class="Console_Logo" src="' + ConstantesApplication.images.logo + '" alt="" />');
    lHtml.push('<span class="Console_Titre">' + Outils.echapperHtml(Main.parametres.titre || "") + "</span>");
    lHtml.push("</div>");
    lHtml.push('<ul class="Console_Onglets">');
    for (var i = 0; i < lOnglets.length; i++) {
      lHtml.push(
        '<li class="Console_Onglet" data-onglet="' + i + '" title="' + Outils.echapperHtml(lBulles[i] || "") + '">' +
          Outils.echapperHtml(lOnglets[i]) + "</li>"
      );
    }
    lHtml.push("</ul>");
    lHtml.push('<div id="Console_Page" class="Console_Page"></div>');
    aConteneur.innerHTML = lHtml.join("");
    Main.choisirOnglet(aConteneur, 0);
    aConteneur.onclick = function (aEvenement) {
      var lCible = aEvenement.target;
      if (lCible && lCible.getAttribute && lCible.getAttribute("data-onglet") !== null) {
        Main.choisirOnglet(aConteneur, parseInt(lCible.getAttribute("data-onglet"), 10));
      }
    };
  },

  choisirOnglet: function (aConteneur, aIndice) {
    var lOnglets = aConteneur.querySelectorAll(".Console_Onglet");
    for (var i = 0; i < lOnglets.length; i++) {
      lOnglets[i].className = i === aIndice ? "Console_Onglet Console_OngletActif" : "Console_Onglet";
    }
  }
};

// Called by the page's body (onload) with the start parameters.
function Start(params) {
  Main.start(params);
}
