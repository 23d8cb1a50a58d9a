/*
 * GTraductions: the user-visible texts of the web space, each under its key. The server's "traductions.js" fills it
 * with one GTraductions.add per text; the scripts read them with GTraductions.get.
 */
var GTraductions = (function () {
  var lTextes = {};
  var lListes = {};

  return {
    // A key added several times keeps every text, in order (a list such as the tab titles).
    add: function (aCle, aTexte) {
      assert(typeof aCle === "string" && aCle.length > 0, "clé de traduction");
      if (lListes[aCle]) {
        lListes[aCle].push(aTexte);
      } else {
        lListes[aCle] = [aTexte];
      }
      lTextes[aCle] = lListes[aCle][0];
    },

    // The first text of the key; the key itself when it has none.
    get: function (aCle) {
      return Object.prototype.hasOwnProperty.call(lTextes, aCle) ? lTextes[aCle] : aCle;
    },

    // Every text of the key, in the order they were added.
    getListe: function (aCle) {
      return lListes[aCle] ? lListes[aCle].slice(0) : [];
    },

    existe: function (aCle) {
      return Object.prototype.hasOwnProperty.call(lTextes, aCle);
    }
  };
})();
