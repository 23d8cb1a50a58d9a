#include "Librairies/LibrairiesKorvo/Journaux/EnteteJournalHTML.h"

#include <string_view>

namespace korvo {

namespace {

// Every value reaches the page through text nodes (never innerHTML), so an event text shows as text.
constexpr std::string_view Entete = R"ENTETE(<HTML>
<HEAD>
<META http-equiv="Content-Type" content="text/html; charset=utf-8">
<TITLE>Journal des évènements</TITLE>
<STYLE id="Style" type="text/css">
body { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; }
.hide { display: none; }
.information { background-color: #BBBBBB; border: 1px solid black; padding: 4px; font-size: 11px; }
.saisie { font-size: 11px; border: 1px solid grey; width: 22px; }
.saisietexte { font-size: 11px; border: 1px solid grey; }
.bouton { font-size: 11px; border: 1px solid #999999; }
.case { font-size: 11px; }
.contenu { font-size: 10px; height: 25px; border-bottom: 1px solid #BBBBBB; padding: 0 4px; }
.contenuborddroit { font-size: 10px; height: 25px; border-right: 1px solid black; border-bottom: 1px solid #BBBBBB; }
.contenubordgauche { font-size: 10px; height: 25px; border-left: 1px solid black; border-bottom: 1px solid #BBBBBB; }
.contenuvide { font-size: 10px; height: 25px; }
.titre { font-size: 13px; font-weight: bold; }
.titrebord { font-size: 13px; font-weight: bold; border-bottom: 1px solid black; }
.titretableau { font-size: 11px; font-weight: bold; height: 25px; background-color: #BBBBBB; border: 1px solid black; cursor: pointer; padding: 0 4px; }
.recapitulatif { font-size: 11px; }
.recapitulatifbas { font-size: 11px; border-bottom: 1px solid black; }
.recapitulatifborddroit { font-size: 11px; border-right: 1px solid black; }
.recapitulatifbasborddroit { font-size: 11px; border-right: 1px solid black; border-bottom: 1px solid black; }
.recapitulatiftitre { font-size: 13px; font-weight: bold; }
.recapitulatiftitrebis { font-size: 11px; font-weight: bold; }
</STYLE>
<SCRIPT type="text/javascript">
function getBeforeLength (AChamp) { return AChamp.value.length; }
function toUnicode (AChamp, ASuivant) {
  if (AChamp.value.length >= 2 && ASuivant) { ASuivant.focus (); }
}
</SCRIPT>
<SCRIPT type="text/javascript">
var Couleurs = ["green", "purple", "blue", "gray"];
var ColonnesDeTri = ["Heure", "ProcessID", "Catégorie", "Priorité", "Description", "Détail"];
var CouleursLigne = ["#FFFFFF", "#F3F3F3"];
var Entetes = ["ProcessID", "Catégorie", "Priorité", "Description", "Detail", "Date", "Heure"];
var NbrEvenements = 0;
var TableauEvenements = [];
var ChoixProcessID = "", ChoixCategorie = "", ChoixPriorite = "";
var DateDebut = null, DateFin = null;
var ColonneTri = "Heure";
function Entier (ATexte) { var n = parseInt (ATexte, 10); return isNaN (n) ? 0 : n; }
function CreerEvenement (AProcessID, ACategorie, APriorite, AInfos, ADetail, AStringDate, AStringTime) {
  var d = String (AStringDate).split ("/"), h = String (AStringTime).split (":");
  var e = { ProcessID: String (AProcessID), Categorie: String (ACategorie), Priorite: String (APriorite),
            Infos: String (AInfos), Detail: String (ADetail), Date: String (AStringDate), Heure: String (AStringTime),
            Numero: NbrEvenements };
  var annee = Entier (d[2]); if (annee < 100) { annee += 2000; }
  e.Temps = new Date (annee, Entier (d[1]) - 1, Entier (d[0]), Entier (h[0]), Entier (h[1]), Entier (h[2]), Entier (h[3])).getTime ();
  e.Cellules = [e.ProcessID, e.Categorie, e.Priorite, e.Infos, e.Detail, e.Date, e.Heure];
  return e;
}
function AjouterEvenement (AProcessID, ACategorie, APriorite, AInfos, ADetail, AStringDate, AStringTime) {
  NbrEvenements++;
  TableauEvenements.push (CreerEvenement (AProcessID, ACategorie, APriorite, AInfos, ADetail, AStringDate, AStringTime));
}
function Texte (AParent, ATexte) { AParent.appendChild (document.createTextNode (ATexte)); return AParent; }
function Element (ANom, AClasse) { var e = document.createElement (ANom); if (AClasse) { e.className = AClasse; } return e; }
function Distincts (AChamp) {
  var vus = {}, liste = [];
  for (var i = 0; i < TableauEvenements.length; i++) {
    var v = TableauEvenements[i][AChamp];
    if (!Object.prototype.hasOwnProperty.call (vus, v)) { vus[v] = true; liste.push (v); }
  }
  return liste.sort ();
}
function Liste (ANom, AValeurs) {
  var s = Element ("select", "saisietexte"); s.name = ANom; s.id = ANom;
  var o = Element ("option"); o.value = ""; Texte (o, "(tous)"); s.appendChild (o);
  for (var i = 0; i < AValeurs.length; i++) { o = Element ("option"); o.value = AValeurs[i]; Texte (o, AValeurs[i]); s.appendChild (o); }
  return s;
}
function Champ (ANom) { var c = Element ("input", "saisie"); c.type = "text"; c.maxLength = 2; c.name = ANom; c.id = ANom; return c; }
function LireDate (APrefixe, ASuffixe, AFin) {
  var f = document.forms["Requete"];
  var j = f[APrefixe[0] + ASuffixe].value, m = f[APrefixe[1] + ASuffixe].value, a = f[APrefixe[2] + ASuffixe].value;
  if (j === "" || m === "" || a === "") { return null; }
  var hh = f["Heure" + ASuffixe].value, mm = f["Minute" + ASuffixe].value;
  var heure = hh === "" ? (AFin ? 23 : 0) : Entier (hh), minute = mm === "" ? (AFin ? 59 : 0) : Entier (mm);
  return new Date (2000 + Entier (a), Entier (m) - 1, Entier (j), heure, minute, AFin ? 59 : 0, AFin ? 999 : 0).getTime ();
}
function Valider () {
  var f = document.forms["Requete"];
  ChoixProcessID = f["ChoixProcessID"].value; ChoixCategorie = f["ChoixCategorie"].value; ChoixPriorite = f["ChoixPriorite"].value;
  DateDebut = LireDate (["Jour", "Mois", "Annee"], "Deb", false);
  DateFin = LireDate (["Jour", "Mois", "Annee"], "Fin", true);
  Afficher ();
  return false;
}
function Trier () {
  var champs = { "Heure": "Temps", "ProcessID": "ProcessID", "Catégorie": "Categorie", "Priorité": "Priorite",
                 "Description": "Infos", "Détail": "Detail" };
  var champ = champs[ColonneTri] || "Temps";
  TableauEvenements.sort (function (a, b) {
    if (champ === "Temps") { if (a.Temps !== b.Temps) { return b.Temps - a.Temps; } return a.Numero - b.Numero; }
    if (a[champ] < b[champ]) { return -1; } if (a[champ] > b[champ]) { return 1; } return a.Numero - b.Numero;
  });
  return champ;
}
function Afficher () {
  var champ = Trier ();
  var table = Element ("table"); table.cellSpacing = 0;
  var ligne = table.insertRow (-1);
  for (var i = 0; i < Entetes.length; i++) {
    var th = Element ("th", "titretableau"); Texte (th, Entetes[i]);
    (function (nom) { th.onclick = function () { ColonneTri = nom === "Detail" ? "Détail" : (nom === "Date" ? "Heure" : nom); Afficher (); }; }) (Entetes[i]);
    ligne.appendChild (th);
  }
  var couleur = 0, precedent = null;
  for (var k = 0; k < TableauEvenements.length; k++) {
    var e = TableauEvenements[k];
    if (ChoixProcessID !== "" && e.ProcessID !== ChoixProcessID) { continue; }
    if (ChoixCategorie !== "" && e.Categorie !== ChoixCategorie) { continue; }
    if (ChoixPriorite !== "" && e.Priorite !== ChoixPriorite) { continue; }
    if (DateDebut !== null && e.Temps < DateDebut) { continue; }
    if (DateFin !== null && e.Temps > DateFin) { continue; }
    if (precedent !== null && e[champ] !== precedent) { couleur = 1 - couleur; }
    precedent = e[champ];
    ligne = table.insertRow (-1); ligne.style.backgroundColor = CouleursLigne[couleur];
    for (var c = 0; c < e.Cellules.length; c++) {
      var td = ligne.insertCell (-1); td.className = "contenu"; Texte (td, e.Cellules[c]);
    }
  }
  var page = document.getElementById ("Page");
  while (page.firstChild) { page.removeChild (page.firstChild); }
  page.appendChild (table);
}
function Initialisation () {
  Texte (document.getElementById ("DescriptionFiltres").appendChild (Element ("strong")), "Choisissez les filtres à appliquer sur les évènements du journal :");
  Texte (document.getElementById ("DescriptionAffichage").appendChild (Element ("strong")), "Liste des évènements correspondants aux filtres appliqués :");
  var f = Element ("form"); f.name = "Requete"; f.id = "Requete"; f.onsubmit = Valider;
  f.appendChild (Liste ("ChoixProcessID", Distincts ("ProcessID")));
  f.appendChild (Liste ("ChoixCategorie", Distincts ("Categorie")));
  f.appendChild (Liste ("ChoixPriorite", Distincts ("Priorite")));
  var suffixes = ["Deb", "Fin"];
  for (var s = 0; s < suffixes.length; s++) {
    Texte (f, s === 0 ? " Du " : " au ");
    var noms = ["Jour", "Mois", "Annee", "Heure", "Minute"], champs = [];
    for (var n = 0; n < noms.length; n++) { champs.push (Champ (noms[n] + suffixes[s])); }
    for (n = 0; n < champs.length; n++) {
      (function (c, suivant) { c.onkeyup = function () { toUnicode (c, suivant); }; }) (champs[n], champs[n + 1]);
      f.appendChild (champs[n]); Texte (f, n < 2 ? "/" : (n === 2 ? " 20.. " : (n === 3 ? ":" : "")));
    }
  }
  var b = Element ("input", "bouton"); b.type = "submit"; b.value = "Valider"; f.appendChild (b);
  document.getElementById ("TabReq").appendChild (f);
  Afficher ();
}
</SCRIPT>
</HEAD>
<BODY onload="Initialisation ()">
<DIV id="DescriptionFiltres"></DIV>
<DIV id="TabReq"></DIV>
<DIV id="DescriptionAffichage"></DIV>
<DIV id="Page"></DIV>
<NOSCRIPT> Pour afficher le journal d'évènements vous devez activer le Javascript.</NOSCRIPT>
)ENTETE";

std::string Construire() {
  std::string texte = "\xEF\xBB\xBF";
  for (char c : Entete) {
    if (c == '\n') texte += '\r';
    texte += c;
  }
  return texte;
}

}  // namespace

const std::string& EnteteJournalHTML() {
  static const std::string entete = Construire();
  return entete;
}

}  // namespace korvo
