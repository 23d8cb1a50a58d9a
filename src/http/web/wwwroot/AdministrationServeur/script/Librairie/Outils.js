/*
 * Small tools of the console's scripts.
 */

// Checks a condition of the scripts themselves; the calls are removed from the served scripts.
function assert(aCondition, aMessage) {
  if (!aCondition) {
    throw new Error("Assertion : " + (aMessage || ""));
  }
}

var Outils = {
  // The text with the characters of HTML written as entities.
  echapperHtml: function (aTexte) {
    return String(aTexte)
      .replace(/&/g, "&amp;")
      .replace(/</g, "&lt;")
      .replace(/>/g, "&gt;")
      .replace(/"/g, "&quot;");
  },

  // The text with "#1", "#2", ... replaced by the values, in order.
  formater: function (aTexte) {
    var lArguments = arguments;
    return String(aTexte).replace(/#(\d+)/g, function (aTout, aNumero) {
      var lIndice = parseInt(aNumero, 10);
      return lIndice < lArguments.length ? String(lArguments[lIndice]) : aTout;
    });
  },

  element: function (aId) {
    assert(typeof aId === "string", "identifiant");
    return document.getElementById(aId);
  },

  // A new element of the tag, with its class and its text (both optional), added to the parent when given.
  creer: function (aBalise, aClasse, aTexte, aParent) {
    var lElement = document.createElement(aBalise);
    if (aClasse) {
      lElement.className = aClasse;
    }
    if (aTexte !== undefined && aTexte !== null) {
      lElement.textContent = String(aTexte);
    }
    if (aParent) {
      aParent.appendChild(lElement);
    }
    return lElement;
  },

  // A button of the console: its text, its action on click.
  bouton: function (aTexte, aAction, aParent, aClasse) {
    var lBouton = Outils.creer("button", "Console_Bouton" + (aClasse ? " " + aClasse : ""), aTexte, aParent);
    lBouton.type = "button";
    lBouton.onclick = aAction;
    return lBouton;
  },

  vider: function (aElement) {
    while (aElement.firstChild) {
      aElement.removeChild(aElement.firstChild);
    }
  },

  // "2026-03-09T08:05:00" (with or without a zone) written "09/03/2026 08:05:00"; other texts as they are.
  formaterDate: function (aTexte) {
    var lParties = /^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})/.exec(String(aTexte || ""));
    if (!lParties) {
      return String(aTexte || "");
    }
    return lParties[3] + "/" + lParties[2] + "/" + lParties[1] + " " + lParties[4] + ":" + lParties[5] + ":" + lParties[6];
  },

  // Milliseconds of such a date, read as local time (NaN when it is not one).
  lireDate: function (aTexte) {
    var lParties = /^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})/.exec(String(aTexte || ""));
    if (!lParties) {
      return NaN;
    }
    return new Date(+lParties[1], +lParties[2] - 1, +lParties[3], +lParties[4], +lParties[5], +lParties[6]).getTime();
  },

  // A duration in milliseconds written "2 j 03:04:05" or "03:04:05".
  formaterDuree: function (aMillisecondes) {
    if (!(aMillisecondes >= 0)) {
      return "";
    }
    var lSecondes = Math.floor(aMillisecondes / 1000);
    var lJours = Math.floor(lSecondes / 86400);
    var lReste = lSecondes % 86400;
    var deuxChiffres = function (n) {
      return (n < 10 ? "0" : "") + n;
    };
    var lTexte =
      deuxChiffres(Math.floor(lReste / 3600)) + ":" + deuxChiffres(Math.floor((lReste % 3600) / 60)) + ":" +
      deuxChiffres(lReste % 60);
    return lJours > 0 ? lJours + " j " + lTexte : lTexte;
  }
};
