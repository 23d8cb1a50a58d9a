#include "Librairies/LibrairiesKorvo/Xml/XMLFormateur.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <vector>

namespace korvo {

namespace {

std::string Espace(int32_t tabulations) {
  return "\r\n" + std::string(static_cast<size_t>(std::max(0, tabulations)), '\t');
}

bool EstBlanc(TNoeudXml n) {
  if (!n.EstTexte()) return false;
  for (char c : n.Valeur())
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
  return true;
}

TNoeudXml NonTexteAvant(TNoeudXml n) {
  TNoeudXml p = n.Precedent();
  while (p && p.EstTexte()) p = p.Precedent();
  return p;
}

TNoeudXml NonTexteApres(TNoeudXml n) {
  TNoeudXml p = n.Suivant();
  while (p && p.EstTexte()) p = p.Suivant();
  return p;
}

// The comment directly on one side of a node: the neighbour, or the one past a whitespace node.
TNoeudXml CommentaireAvant(TNoeudXml n) {
  TNoeudXml p = n.Precedent();
  if (p.EstCommentaire()) return p;
  if (EstBlanc(p) && p.Precedent().EstCommentaire()) return p.Precedent();
  return {};
}

TNoeudXml CommentaireApres(TNoeudXml n) {
  TNoeudXml p = n.Suivant();
  if (p.EstCommentaire()) return p;
  if (EstBlanc(p) && p.Suivant().EstCommentaire()) return p.Suivant();
  return {};
}

int32_t Longueur(std::string_view s) {
  int32_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::string RemplacerTirets(std::string_view s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '-' && i + 1 < s.size() && s[i + 1] == '-') {
      r += "==";
      ++i;
    } else {
      r += s[i];
    }
  }
  return r;
}

}  // namespace

int32_t TXMLFormateur::Indentation(TNoeudXml noeud) { return noeud.NombreAncetres() - 1; }

std::string TXMLFormateur::CommentaireEtoiles(int32_t niveauPere) {
  int32_t n = 89 - 4 * niveauPere;
  return std::string(static_cast<size_t>(std::max(0, n)), '*');
}

TNoeudXml TXMLFormateur::AjouterElement(TNoeudXml pere, TNoeudXml source, TNoeudXml avant) {
  TDocumentXml* doc = pere.Document();
  const int32_t niveau = Indentation(pere);
  if (!pere.PremierEnfant()) {
    pere.AjouterEnfant(doc->CreerTexte(Espace(niveau + 1)));
  } else if (!avant && pere.DernierEnfant().EstTexte()) {
    TNoeudXml dernier = pere.DernierEnfant();
    dernier.SetValeur(dernier.Valeur() + "\t");
  }
  if (avant) {
    pere.InsererAvant(source, avant);
    pere.InsererAvant(doc->CreerTexte(Espace(niveau + 1)), avant);
  } else {
    pere.AjouterEnfant(source);
    pere.AjouterEnfant(doc->CreerTexte(Espace(niveau)));
  }
  return source;
}

TNoeudXml TXMLFormateur::AjouterElement(TNoeudXml pere, TNoeudXml source, int32_t position) {
  auto enfants = pere.Enfants();
  TNoeudXml avant;
  if (position >= 0 && position < static_cast<int32_t>(enfants.size())) avant = enfants[static_cast<size_t>(position)];
  return AjouterElement(pere, source, avant);
}

TNoeudXml TXMLFormateur::AjouterElement(TNoeudXml pere, std::string_view tag, int32_t position) {
  return AjouterElement(pere, pere.Document()->CreerElement(tag), position);
}

TNoeudXml TXMLFormateur::AjouterElement(TNoeudXml pere, std::string_view tag, TNoeudXml avant) {
  return AjouterElement(pere, pere.Document()->CreerElement(tag), avant);
}

TNoeudXml TXMLFormateur::AjouterElement(TNoeudXml pere, std::string_view tag, int32_t position,
                                        std::string_view valeur) {
  TNoeudXml e = AjouterElement(pere, tag, position);
  e.AjouterEnfant(pere.Document()->CreerTexte(valeur));
  return e;
}

TNoeudXml TXMLFormateur::AjouterCommentaire(TNoeudXml pere, std::string_view commentaire, TNoeudXml avant) {
  std::string texte = commentaire == "*" ? CommentaireEtoiles(Indentation(pere)) : RemplacerTirets(commentaire);
  return AjouterElement(pere, pere.Document()->CreerCommentaire(texte), avant);
}

TNoeudXml TXMLFormateur::AjouterCommentaireTitre(TNoeudXml pere, std::string_view commentaire, TNoeudXml avant) {
  TNoeudXml premier = AjouterCommentaire(pere, "*", avant);
  TNoeudXml titre = premier;
  if (!commentaire.empty()) {
    std::string texte = RemplacerTirets(commentaire);
    int32_t blancs = 85 - 4 * Indentation(pere) - Longueur(texte);
    std::string ligne = "  " + texte + "  " + std::string(static_cast<size_t>(std::max(0, blancs)), ' ');
    titre = AjouterElement(pere, pere.Document()->CreerCommentaire(ligne), avant);
  }
  AjouterCommentaire(pere, "*", avant);
  return titre;
}

void TXMLFormateur::AjouterXML(TNoeudXml pere, std::string_view contenu) {
  auto fragment = TDocumentXml::Charger("<root>" + std::string(contenu) + "</root>");
  TDocumentXml* doc = pere.Document();
  for (TNoeudXml enfant : fragment->Racine().Enfants()) AjouterElement(pere, doc->Importer(enfant, true), TNoeudXml());
}

void TXMLFormateur::RetirerAvecEspaces(TNoeudXml noeud) {
  TNoeudXml pere = noeud.Parent();
  if (!pere) return;
  if (!noeud.Suivant() && noeud.Precedent().EstTexte()) {
    noeud.Precedent().SetValeur(Espace(Indentation(pere)));
  } else if (noeud.Precedent().EstTexte() && noeud.Suivant().EstTexte()) {
    noeud.Precedent().Retirer();
  }
  noeud.Retirer();
}

void TXMLFormateur::SupprimerElement(TNoeudXml noeud) {
  TNoeudXml pere = noeud.Parent();
  if (!pere) return;
  if (!noeud.Suivant() && noeud.Precedent().EstTexte()) {
    RetirerAvecEspaces(noeud);
    return;
  }
  TNoeudXml avant = NonTexteAvant(noeud), apres = NonTexteApres(noeud);
  if (avant.EstCommentaire() && (apres.EstCommentaire() || !noeud.Suivant())) {
    while (noeud.Precedent() != avant) noeud.Precedent().Retirer();
    SupprimerElement(avant);
    RetirerAvecEspaces(noeud);
  } else if (apres.EstCommentaire() && !noeud.Precedent()) {
    while (noeud.Suivant() != apres) noeud.Suivant().Retirer();
    SupprimerElement(apres);
    RetirerAvecEspaces(noeud);
  } else {
    RetirerAvecEspaces(noeud);
  }
}

void TXMLFormateur::MonterElement(TNoeudXml noeud, TNoeudXml destination) {
  TNoeudXml d = destination;
  if (d && !d.EstCommentaire())
    if (TNoeudXml c = CommentaireAvant(d)) d = c;
  Deplacer(noeud, d);
}

void TXMLFormateur::DescendreElement(TNoeudXml noeud, TNoeudXml destination) {
  TNoeudXml d = destination ? destination.Suivant() : TNoeudXml();
  while (d && d.EstTexte()) d = d.Suivant();
  Deplacer(noeud, d);
}

void TXMLFormateur::Deplacer(TNoeudXml noeud, TNoeudXml destination) {
  TNoeudXml pere = noeud.Parent();
  if (!pere || noeud == destination) return;
  // The comment goes along: the whitespace between it and the node and the one on its far side go.
  auto emmener = [&](bool cote_avant) -> TNoeudXml {
    TNoeudXml c = cote_avant ? CommentaireAvant(noeud) : CommentaireApres(noeud);
    if (!c || c == destination) return {};
    TNoeudXml entre = cote_avant ? c.Suivant() : c.Precedent();
    TNoeudXml loin = cote_avant ? c.Precedent() : c.Suivant();
    if (entre != noeud && EstBlanc(entre)) entre.Retirer();
    if (EstBlanc(loin)) loin.Retirer();
    c.Retirer();
    return AjouterElement(pere, c, destination);
  };
  TNoeudXml deplace;
  if (!destination || destination.EstCommentaire()) {
    deplace = emmener(true);
    if (!deplace) deplace = emmener(false);
    RetirerAvecEspaces(noeud);
    AjouterElement(pere, noeud, destination);
  } else {
    deplace = emmener(false);
    if (!deplace) deplace = emmener(true);
    RetirerAvecEspaces(noeud);
    AjouterElement(pere, noeud, deplace ? deplace : destination);
  }
}

bool TXMLFormateur::TrierNoeudsFils(TNoeudXml pere, std::string_view attribut) {
  auto comparer = [](const std::string& a, const std::string& b) {
    auto ua = icu::UnicodeString::fromUTF8(a), ub = icu::UnicodeString::fromUTF8(b);
    return ua.caseCompare(ub, U_FOLD_CASE_DEFAULT);
  };
  bool change = false;
  for (bool deplace = true; deplace;) {
    deplace = false;
    std::vector<std::pair<std::string, TNoeudXml>> tries;
    for (TNoeudXml enfant : pere.Enfants()) {
      if (!enfant.EstElement()) continue;
      std::string valeur = enfant.Attribut(attribut).value_or("");
      size_t k = 0;
      while (k < tries.size() && comparer(tries[k].first, valeur) < 0) ++k;
      bool egal = k < tries.size() && comparer(tries[k].first, valeur) == 0;
      if (!egal) tries.insert(tries.begin() + static_cast<ptrdiff_t>(k), {valeur, enfant});
      size_t suivant = k + 1;
      if (suivant < tries.size()) {
        MonterElement(enfant, tries[suivant].second);
        change = deplace = true;
        break;
      }
    }
  }
  return change;
}

}  // namespace korvo
