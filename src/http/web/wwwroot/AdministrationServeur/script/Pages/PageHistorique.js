/*
 * PageHistorique: the page "Historique": the administration journal's "HIST" events (the journal port's
 * GetJournal), newest first, page by page: page 0 is the current journal, the next ones its archives, older and
 * older.
 */
function PageHistorique(aZone) {
  var lThis = this;
  this.index = 0;
  var lCarte = Outils.creer("div", "Console_Carte", null, aZone);
  Outils.creer("h2", "Console_TitreCarte", GTraductions.get("pageHistorique.titreBandeau"), lCarte);
  var lCommandes = Outils.creer("div", "Console_Commandes", null, lCarte);
  this.boutonPrecedent = Outils.bouton(GTraductions.get("pageHistorique.precedent"), function () {
    lThis.charger(lThis.index - 1);
  }, lCommandes);
  this.boutonPrecedent.id = "historique_precedent";
  this.boutonSuivant = Outils.bouton(GTraductions.get("pageHistorique.suivant"), function () {
    lThis.charger(lThis.index + 1);
  }, lCommandes);
  this.boutonSuivant.id = "historique_suivant";
  Outils.bouton(ConstantesApplication.textes.actualiser, function () {
    lThis.charger(lThis.index);
  }, lCommandes).id = "bouton_actualiser";
  this.texteIndex = Outils.creer("span", "Historique_Page", "", lCommandes);
  this.message = Outils.creer("div", "Console_Message", null, lCarte);
  this.message.id = "historique_message";
  this.liste = Outils.creer("div", "Historique_Liste", null, lCarte);
  this.liste.id = "historique_liste";
  this.boutonPrecedent.disabled = true;
  this.boutonSuivant.disabled = true;
  this.charger(0);
}

PageHistorique.prototype.charger = function (aIndex) {
  var lThis = this;
  var lArguments = "<ACategories>" + AppelSoap.texteXml("item", "HIST") + "</ACategories>" +
    AppelSoap.texteXml("AIndex", Math.max(0, aIndex));
  AppelSoap.appeler("HistoriqueAdministration", "GetJournal", lArguments, function (aRetour) {
    lThis.index = Math.max(0, aIndex);
    lThis.afficher(aRetour ? aRetour.textContent : "");
  }, function (aErreur) {
    lThis.message.textContent = aErreur.message;
    lThis.message.className = "Console_Message Console_Erreur";
  });
};

// aTexte: the page's XML (ROOT: JOURNALPRECEDENT, JOURNALSUIVANT, EVENTS), empty when there is none.
PageHistorique.prototype.afficher = function (aTexte) {
  Outils.vider(this.liste);
  var lRacine = aTexte ? new DOMParser().parseFromString(aTexte, "text/xml").documentElement : null;
  var lEvenements = lRacine ? AppelSoap.enfants(AppelSoap.enfant(lRacine, "EVENTS")) : [];
  this.boutonPrecedent.disabled = !(lRacine && AppelSoap.texte(lRacine, "JOURNALPRECEDENT") === "true");
  this.boutonSuivant.disabled = !(lRacine && AppelSoap.texte(lRacine, "JOURNALSUIVANT") === "true");
  this.texteIndex.textContent = this.index > 0 || !this.boutonSuivant.disabled
    ? Outils.formater(ConstantesApplication.textes.page, this.index + 1) : "";
  if (lEvenements.length === 0) {
    this.message.textContent = GTraductions.get("pageHistorique.aucunEvenement");
    this.message.className = "Console_Message";
    return;
  }
  this.message.textContent = "";
  this.message.className = "Console_Message";
  var lTable = Outils.creer("table", "Console_Tableau", null, this.liste);
  var lEntete = Outils.creer("tr", null, null, Outils.creer("thead", null, null, lTable));
  Outils.creer("th", "Historique_ColonneDate", GTraductions.get("pageHistorique.date"), lEntete);
  Outils.creer("th", null, GTraductions.get("pageHistorique.evenement"), lEntete);
  Outils.creer("th", "Historique_ColonneResultat", ConstantesApplication.textes.resultat, lEntete);
  var lCorps = Outils.creer("tbody", null, null, lTable);
  for (var i = lEvenements.length - 1; i >= 0; i--) {
    var lEvenement = lEvenements[i];
    var lEchec = AppelSoap.texte(lEvenement, "STATUT") === "2";
    var lLigne = Outils.creer("tr", lEchec ? "Historique_Echec" : null, null, lCorps);
    Outils.creer("td", null, Outils.formaterDate(AppelSoap.texte(lEvenement, "DATE")), lLigne);
    Outils.creer("td", null, PageHistorique.message(AppelSoap.texte(lEvenement, "MESSAGE")), lLigne);
    Outils.creer("td", lEchec ? "Console_Erreur" : "Console_Succes",
      lEchec ? ConstantesApplication.textes.echec : GTraductions.get("pageHistorique.succes"), lLigne);
  }
};

// The paths framed "<*...*>" by the server written between double quotes.
PageHistorique.message = function (aTexte) {
  return String(aTexte).replace(/<\*([\s\S]*?)\*>/g, function (aTout, aChemin) {
    return "\"" + aChemin + "\"";
  });
};
