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
  }
};
