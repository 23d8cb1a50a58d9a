/*
 * The loading message of a web space: a veil with a text and a progress bar, shown while the space's scripts and
 * style sheets load. The page's preamble gives GOptionsMsgChargement (etat: 0 hidden, 1 shown; nbFichiersSources:
 * the number of files announced, plus one) and the three texts GTraductionsVeuillezPatienter,
 * GTraductionsChargementSources and GTraductionsParametres; each file's tag is preceded by a call of Progresser.
 */
var GMessageInformatifChargement = (function () {
  var lNbFichiers = 1;
  var lNbCharges = 0;
  var lZone = null;

  function texteDe(aNom, aDefaut) {
    return typeof window[aNom] === "string" ? window[aNom] : aDefaut;
  }

  function zone() {
    if (lZone === null && document.body) {
      lZone = document.createElement("div");
      lZone.id = "id_message_chargement";
      lZone.className = "MessageChargement";
      lZone.innerHTML =
        '<div class="MessageChargement_Titre"></div>' +
        '<div class="MessageChargement_Texte"></div>' +
        '<div class="MessageChargement_Barre"><div class="MessageChargement_Avancement"></div></div>';
      document.body.appendChild(lZone);
      lZone.firstChild.appendChild(document.createTextNode(texteDe("GTraductionsVeuillezPatienter", "")));
    }
    return lZone;
  }

  function afficherAvancement(aTexte) {
    var lDiv = zone();
    if (!lDiv) {
      return;
    }
    lDiv.childNodes[1].textContent = aTexte;
    var lPourcentage = Math.min(100, Math.round((lNbCharges * 100) / lNbFichiers));
    lDiv.childNodes[2].firstChild.style.width = lPourcentage + "%";
  }

  return {
    initialiser: function (aOptions) {
      if (aOptions) {
        lNbFichiers = Math.max(1, aOptions.nbFichiersSources || 1);
      }
      lNbCharges = 0;
    },

    // A file of the space is about to load.
    Progresser: function (aUrl) {
      lNbCharges++;
      /*[IF DEBUG]*/
      if (window.console) {
        window.console.log("chargement " + aUrl + " (" + lNbCharges + "/" + lNbFichiers + ")");
      }
      /*[ENDIF DEBUG]*/
      if (typeof GOptionsMsgChargement === "object" && GOptionsMsgChargement.etat) {
        afficherAvancement(texteDe("GTraductionsChargementSources", ""));
      }
    },

    // Every file is there: the page now asks the server for its display parameters.
    attenteParametres: function () {
      lNbCharges = lNbFichiers;
      afficherAvancement(texteDe("GTraductionsParametres", ""));
    },

    fermer: function () {
      if (lZone && lZone.parentNode) {
        lZone.parentNode.removeChild(lZone);
      }
      lZone = null;
    }
  };
})();

if (typeof GOptionsMsgChargement === "object") {
  GMessageInformatifChargement.initialiser(GOptionsMsgChargement);
}
