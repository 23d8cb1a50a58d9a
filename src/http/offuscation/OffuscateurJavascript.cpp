#include "http/offuscation/OffuscateurJavascript.h"

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Fichiers/FluxTexte.h"
#include "Librairies/LibrairiesKorvo/Traces/TraceSimple.h"

namespace korvo {

namespace {

using G = TypeGenreTokenJs;

// Length in UTF-16 code units of UTF-8 bytes (an invalid byte counts as one).
int64_t LongueurCaracteres(std::string_view s) {
  int64_t n = 0;
  for (const char c : s) {
    const auto b = static_cast<unsigned char>(c);
    if ((b & 0xC0) != 0x80) n += b >= 0xF0 ? 2 : 1;
  }
  return n;
}

bool EstSymbole(const TSection* s, std::string_view ensemble) {
  return s && s->GenreToken == G::SYMBOLE && s->Token.size() == 1 &&
         ensemble.find(s->Token[0]) != std::string_view::npos;
}

// The symbols around which blanks are never needed.
constexpr std::string_view Symboles13 = "!=<>*/-+&?:^%";

// Two tokens written side by side that the language would read as one other token or as a comment.
bool SeCollent(const TSection& p, const TSection& s) {
  if (p.Token.empty() || s.Token.empty()) return false;
  const char a = p.Token.back(), b = s.Token.front();
  return (a == '+' && b == '+') || (a == '-' && b == '-') || (a == '/' && (b == '/' || b == '*'));
}

}  // namespace

// ---- TSection, TSections ----

TSection::~TSection() {
  // Frees the chain one section at a time (a long list would otherwise nest the destructors).
  std::unique_ptr<TSection> suivant = std::move(FSuivant);
  while (suivant) suivant = std::move(suivant->FSuivant);
}

TSection* TSections::Ajouter(std::unique_ptr<TSection> ASection) {
  TSection* s = ASection.get();
  s->FPrecedent = FDerniereSection;
  s->FSuivant.reset();
  if (FDerniereSection)
    FDerniereSection->FSuivant = std::move(ASection);
  else
    FPremiereSection = std::move(ASection);
  FDerniereSection = s;
  return s;
}

TSection* TSections::InsererAvant(TSection* ASuivante, std::unique_ptr<TSection> ASection) {
  if (!ASuivante) return Ajouter(std::move(ASection));
  TSection* s = ASection.get();
  TSection* p = ASuivante->FPrecedent;
  std::unique_ptr<TSection>& lien = p ? p->FSuivant : FPremiereSection;
  s->FSuivant = std::move(lien);
  s->FPrecedent = p;
  ASuivante->FPrecedent = s;
  lien = std::move(ASection);
  return s;
}

TSection* TSections::Supprimer(TSection* ASection) {
  TSection* p = ASection->FPrecedent;
  std::unique_ptr<TSection>& lien = p ? p->FSuivant : FPremiereSection;
  std::unique_ptr<TSection> supprimee = std::move(lien);
  lien = std::move(supprimee->FSuivant);
  if (lien)
    lien->FPrecedent = p;
  else
    FDerniereSection = p;
  return p;
}

std::unique_ptr<TSection> TSections::ExtraireAPartirDeSection(TSection* ASection) {
  TSection* p = ASection->FPrecedent;
  std::unique_ptr<TSection>& lien = p ? p->FSuivant : FPremiereSection;
  std::unique_ptr<TSection> chaine = std::move(lien);
  chaine->FPrecedent = nullptr;
  FDerniereSection = p;
  return chaine;
}

// ---- TOffuscateurJavascript ----

std::unique_ptr<TSections> TOffuscateurJavascript::Decouper(std::string_view AChaine, const std::string& ANomFichier,
                                                            bool ASupprimerZoneDebug) {
  auto sections = std::make_unique<TSections>(ANomFichier);
  TParseurCodeJs parseur(true);
  parseur.SetChaine(AChaine);
  bool dansZoneDebug = false;
  bool ligneSautee = false;  // a line break before a skipped token, handed on to the next token kept
  for (bool lu = parseur.AllerAuDebut(); lu && parseur.GenreToken() != G::FIN; lu = parseur.Avancer()) {
    const G genre = parseur.GenreToken();
    std::string token = parseur.Token();
    const bool nouvelleLigne = parseur.NbPreLignes() > 0;
    bool sauter = dansZoneDebug;
    if (ASupprimerZoneDebug && genre == G::COMMENTAIRE) {
      if (!dansZoneDebug && token == MarqueDebutZoneDebug) {
        dansZoneDebug = sauter = true;
      } else if (dansZoneDebug && token == MarqueFinZoneDebug) {
        dansZoneDebug = false;
      }
    }
    if (sauter) {
      ligneSautee = ligneSautee || nouvelleLigne;
      continue;
    }
    auto s = std::make_unique<TSection>(std::move(token), parseur.PreToken(), genre, nouvelleLigne || ligneSautee);
    ligneSautee = false;
    s->PositionInitiale.Ligne = parseur.LigneCourante();
    s->PositionInitiale.Colonne = parseur.ColonneCourante();
    sections->Ajouter(std::move(s));
  }
  return sections;
}

void TOffuscateurJavascript::SupprimerAsserts(TSections& ASections) {
  TSection* s = ASections.GetPremier();
  while (s) {
    if (!s->Est(G::IDENT, "assert")) {
      s = s->Suivant();
      continue;
    }
    TSection* p = s->Precedent();
    TSection* n = s->Suivant();
    if (!n || !n->Est(G::SYMBOLE, "(")) {
      s = TSections::GetSuivant(n);
      continue;
    }
    if (p && (p->Token == "function" || p->Token == ".")) {
      s = n->Suivant();
      continue;
    }
    TSection* fermante = nullptr;
    int32_t profondeur = 1;
    for (TSection* x = n->Suivant(); x && !fermante; x = x->Suivant()) {
      if (x->GenreToken != G::SYMBOLE) continue;
      if (x->Token == "(") ++profondeur;
      if (x->Token == ")" && --profondeur == 0) fermante = x;
    }
    if (!fermante) {
      Tracer("Erreur assert : " + ASections.Nom() + " ligne " + std::to_string(s->PositionInitiale.Ligne) +
             " colonne " + std::to_string(s->PositionInitiale.Colonne));
      s = n->Suivant();
      continue;
    }
    const bool nouvelleLigne = s->NouvelleLigne;
    TSection* a = fermante->Suivant();
    for (TSection* x = s;;) {
      TSection* suivante = x->Suivant();
      const bool derniere = x == fermante;
      ASections.Supprimer(x);
      if (derniere) break;
      x = suivante;
    }
    if (a && (!p || a->Est(G::SYMBOLE, ";")))
      a->NouvelleLigne = nouvelleLigne;
    else if (a)
      ASections.InsererAvant(a, std::make_unique<TSection>(";", " ", G::SYMBOLE, nouvelleLigne));
    s = TSections::GetSuivant(a);
  }
}

void TOffuscateurJavascript::ReduireBlancs(TSections& ASections) {
  for (TSection* s = ASections.GetPremier(); s;) {
    TSection* suivante = s->Suivant();
    if (s->GenreToken == G::VIDE) ASections.Supprimer(s);
    s = suivante;
  }
  for (TSection* s = ASections.GetPremier(); s; s = s->Suivant()) {
    TSection* p = s->Precedent();
    bool vider = false, joindre = false;
    if (!p) {
      vider = joindre = true;
    } else if (s->GenreToken == G::COMMENTAIRE || s->GenreToken == G::EXPREG) {
      vider = true;
    } else if (s->GenreToken == G::CHAINE || s->GenreToken == G::OPERATEURMUL || s->GenreToken == G::VIDE) {
      vider = joindre = true;
    } else if (EstSymbole(s, "(){}")) {
      vider = joindre = true;
    } else if (EstSymbole(p, "{,;(")) {
      vider = joindre = true;
    } else if (EstSymbole(s, "[")) {
      vider = true;
    } else if (p->Token == "else") {
      s->PreToken = " ";
      joindre = true;
    } else if (s->NouvelleLigne && EstSymbole(p, ":")) {
      vider = joindre = true;
    } else if (p->GenreToken == G::OPERATEURMUL || EstSymbole(p, Symboles13)) {
      vider = true;
    } else if (EstSymbole(s, Symboles13)) {
      vider = joindre = true;
    } else if (s->NouvelleLigne) {
      vider = true;
    } else if (!s->PreToken.empty()) {
      s->PreToken = " ";
    }
    if (vider) s->PreToken.clear();
    if (joindre && !(p && p->GenreToken == G::COMMENTAIRE)) s->NouvelleLigne = false;
    // "a - -b", "a + ++b", "a / /*c*/": one blank keeps the two tokens apart.
    if (p && s->PreToken.empty() && !s->NouvelleLigne && SeCollent(*p, *s)) s->PreToken = " ";
  }
}

void TOffuscateurJavascript::CouperLignes(TSections& ASections, int32_t ANbMaxCaracteresLigne) {
  int64_t longueur = 0;
  TSection* candidate = nullptr;
  for (TSection* s = ASections.GetPremier(); s; s = s->Suivant()) {
    if (EstSymbole(s->Precedent(), ";")) candidate = s;
    if (s->NouvelleLigne) longueur = 0;
    const int64_t taille = LongueurCaracteres(s->PreToken) + LongueurCaracteres(s->Token);
    if (longueur + taille > ANbMaxCaracteresLigne && candidate) {
      candidate->NouvelleLigne = true;
      candidate = nullptr;
      longueur = 0;
    }
    longueur += taille;
  }
}

std::string TOffuscateurJavascript::Ecrire(const TSections& ASections) {
  size_t taille = 0;
  for (const TSection* s = ASections.GetPremier(); s; s = s->Suivant())
    taille += (s->NouvelleLigne ? 2 : 0) + s->PreToken.size() + s->Token.size();
  std::string texte;
  texte.reserve(taille);
  for (const TSection* s = ASections.GetPremier(); s; s = s->Suivant()) {
    if (s->NouvelleLigne) texte += "\r\n";
    texte += s->PreToken;
    texte += s->Token;
  }
  return texte;
}

void TOffuscateurJavascript::Tracer(const std::string& ATexte) {
  if (FTrace) FTrace->Tracer(ATexte);
}

std::string TOffuscateurJavascript::OffuscerChaine(std::string_view AChaine, const std::string& ANomFichier,
                                                   TypeOptionsOffuscation AOptions, int32_t ANbMaxCaracteresLigne) {
  const auto avec = [AOptions](TypeOptionOffuscation o) { return (AOptions & OptionOffuscation(o)) != 0; };
  const bool javascript = FLangage == TypeLangageOffuscation::TLO_Javascript;
  std::unique_ptr<TSections> sections = Decouper(AChaine, ANomFichier, avec(TOO_SupprimerZoneDEBUG));
  if (avec(TOO_SupprimerCommentaires))
    for (TSection* s = sections->GetPremier(); s;) {
      TSection* suivante = s->Suivant();
      if (s->GenreToken == G::COMMENTAIRE) {
        // The line break that came before the comment stays before what followed it.
        if (s->NouvelleLigne && suivante) suivante->NouvelleLigne = true;
        sections->Supprimer(s);
      }
      s = suivante;
    }
  if (javascript && avec(TOO_SupprimerAssert)) SupprimerAsserts(*sections);
  if (javascript && avec(TOO_SupprimerCaracteresInutile)) ReduireBlancs(*sections);
  if (ANbMaxCaracteresLigne > 0) CouperLignes(*sections, ANbMaxCaracteresLigne);
  std::string resultat = Ecrire(*sections);
  Tracer("Offuscation " + ANomFichier + " " + std::to_string(LongueurCaracteres(AChaine)) + "->" +
         std::to_string(LongueurCaracteres(resultat)));
  return resultat;
}

std::unique_ptr<TStream> TOffuscateurJavascript::OffuscerStream(const std::string& ANomFichier, TStream& AStream,
                                                                TypeOptionsOffuscation AOptions,
                                                                int32_t ANbMaxCaracteresLigne) {
  std::string texte;
  LireContenuFlux(AStream, texte, TEncodage::UTF8());
  auto resultat = std::make_unique<TFluxMemoireTexte>();
  resultat->EcrireContenu(OffuscerChaine(texte, ANomFichier, AOptions, ANbMaxCaracteresLigne), TEncodage::UTF8());
  resultat->SetPosition(0);
  return resultat;
}

}  // namespace korvo
