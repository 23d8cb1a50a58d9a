/*
 * Fenetre: a window of the console over a veil that blocks the page: a title, a content zone, a message line and
 * buttons. The caller fills the content and closes it.
 */
function Fenetre(aId, aTitre) {
  this.voile = Outils.creer("div", "Fenetre_Voile", null, document.body);
  this.cadre = Outils.creer("div", "Fenetre", null, this.voile);
  this.cadre.id = aId;
  this.cadre.setAttribute("role", "dialog");
  Outils.creer("div", "Fenetre_Titre", aTitre, this.cadre);
  this.contenu = Outils.creer("div", "Fenetre_Contenu", null, this.cadre);
  this.message = Outils.creer("div", "Fenetre_Message", null, this.cadre);
  this.message.id = aId + "_message";
  this.boutons = Outils.creer("div", "Fenetre_Boutons", null, this.cadre);
}

Fenetre.prototype.ajouterBouton = function (aId, aTexte, aAction, aPrincipal) {
  var lBouton = Outils.bouton(aTexte, aAction, this.boutons, aPrincipal ? "Console_BoutonPrincipal" : "");
  lBouton.id = aId;
  return lBouton;
};

// A labelled field of the content.
Fenetre.prototype.ajouterChamp = function (aId, aLibelle, aType) {
  var lLigne = Outils.creer("label", "Fenetre_Champ", null, this.contenu);
  Outils.creer("span", "Fenetre_Libelle", aLibelle, lLigne);
  var lChamp = Outils.creer("input", null, null, lLigne);
  lChamp.id = aId;
  lChamp.type = aType || "text";
  return lChamp;
};

// aErreur: the message is a failure.
Fenetre.prototype.afficherMessage = function (aTexte, aErreur) {
  this.message.textContent = aTexte || "";
  this.message.className = "Fenetre_Message" + (aErreur ? " Console_Erreur" : "");
};

Fenetre.prototype.fermer = function () {
  if (this.voile.parentNode) {
    this.voile.parentNode.removeChild(this.voile);
  }
};
