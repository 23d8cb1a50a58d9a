#include "Librairies/ComposantsTransitoires/DecompositionTexte.h"

#include <QtCore/QString>

#include "Librairies/ComposantsTransitoires/CanvasListe.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace korvo {

namespace {

using Texte = std::u16string;

bool Blanc(char16_t c) { return c <= u' '; }

Texte Rogner(std::u16string_view s) {
  size_t debut = 0;
  size_t fin = s.size();
  while (debut < fin && Blanc(s[debut])) ++debut;
  while (fin > debut && Blanc(s[fin - 1])) --fin;
  return Texte(s.substr(debut, fin - debut));
}

bool Surrogat(char16_t c, char16_t base) { return (c & 0xFC00) == base; }

// The number of code units before the last character of s: a surrogate pair stays whole.
size_t AvantDernierCaractere(const Texte& s) {
  size_t q = s.size() - 1;
  if (q > 0 && Surrogat(s[q], 0xDC00) && Surrogat(s[q - 1], 0xD800)) --q;
  return q;
}

class TDecoupage {
 public:
  TDecoupage(const TMesureLargeurTexte& AMesure, int32_t ALargeurMax, std::u16string_view ASeparateur)
      : FMesure(AMesure), FLargeurMax(ALargeurMax), FSeparateur(ASeparateur) {}

  bool Tient(const Texte& s) const { return s.empty() || FMesure(s) <= FLargeurMax; }

  // The code units up to and including the last separator of s[0, n); 0 when none.
  size_t DernierSeparateur(const Texte& s, size_t n) const {
    for (size_t i = n; i > 0; --i)
      if (FSeparateur.find(s[i - 1]) != std::u16string_view::npos) return i;
    return 0;
  }

  bool Decouper(Texte R, std::vector<std::string>& ALignes) const {
    Texte C;
    bool resultat = true;
    while (!R.empty()) {
      if (Tient(R)) {
        ALignes.push_back(VersUtf8(R));
        return resultat;
      }
      size_t p = DernierSeparateur(R, R.size());
      if (p == R.size() && R.size() > 1) p = DernierSeparateur(R, R.size() - 1);
      Texte T = Rogner(std::u16string_view(R).substr(p));
      Texte H = Rogner(std::u16string_view(R).substr(0, p));
      if (T.empty()) return false;
      // What stood between the head and the tail: kept when a cut piece of the head joins the tail, so that two
      // words are never glued together nor a word split by a space.
      Texte joint = H.size() + T.size() < R.size() ? Texte(u" ") : Texte();
      if (!Tient(T) && Tient(H)) {
        H = R;
        T.clear();
      }
      while (!H.empty() && !Tient(H)) {
        const size_t espace = H.rfind(u' ');
        const size_t q = espace == Texte::npos || espace + 1 == H.size() ? AvantDernierCaractere(H) : espace;
        const Texte morceau = Rogner(std::u16string_view(H).substr(q));
        const Texte tete = Rogner(std::u16string_view(H).substr(0, q));
        T = T.empty() ? morceau : morceau + joint + T;
        joint = tete.size() + morceau.size() < H.size() ? Texte(u" ") : Texte();
        H = tete;
        resultat = false;
      }
      C = C.empty() ? T : T + u" " + C;
      R = H;
      if (!R.empty() && Tient(R)) {
        ALignes.push_back(VersUtf8(R));
        R = std::move(C);
        C.clear();
        resultat = true;
      }
    }
    return resultat;
  }

 private:
  const TMesureLargeurTexte& FMesure;
  int32_t FLargeurMax;
  std::u16string_view FSeparateur;
};

}  // namespace

bool DecomposerTexte(const TMesureLargeurTexte& AMesure, std::string_view AChaineADecouper, int32_t ALargeurMax,
                     std::string_view ASeparateur, std::vector<std::string>& ALignes) {
  const Texte separateur = VersUtf16(ASeparateur);
  const Texte R = Rogner(VersUtf16(AChaineADecouper));
  if (R.empty()) {
    ALignes.emplace_back();
    return true;
  }
  return TDecoupage(AMesure, ALargeurMax, separateur).Decouper(R, ALignes);
}

bool DecomposerTexteAvecRetourChariot(const TMesureLargeurTexte& AMesure, std::string_view AChaineADecouper,
                                      int32_t ALargeurMax, std::string_view ASeparateur,
                                      TypeListeString& ATableauChaine) {
  ATableauChaine.Clear();
  std::vector<std::string> lignes;
  const Texte texte = Rogner(VersUtf16(AChaineADecouper));
  const Texte separateur = VersUtf16(ASeparateur);
  const TDecoupage decoupage(AMesure, ALargeurMax, separateur);
  bool resultat = true;
  size_t debut = 0;
  while (true) {
    const size_t lf = texte.find(u'\n', debut);
    size_t fin = lf == Texte::npos ? texte.size() : lf;
    if (lf != Texte::npos && fin > debut && texte[fin - 1] == u'\r') --fin;
    const Texte paragraphe = Rogner(std::u16string_view(texte).substr(debut, fin - debut));
    if (paragraphe.empty()) {
      lignes.emplace_back();
    } else if (!decoupage.Decouper(paragraphe, lignes)) {
      resultat = false;
    }
    if (lf == Texte::npos) break;
    debut = lf + 1;
  }
  for (std::string& l : lignes) ATableauChaine.Append(std::move(l));
  return resultat;
}

bool DecomposerTexteAvecRetourChariot(TCanvasListe& ACanvas, std::string_view AChaineADecouper, int32_t ALargeurMax,
                                      std::string_view ASeparateur, TypeListeString& ATableauChaine) {
  const TMesureLargeurTexte mesure = [&ACanvas](std::u16string_view ATexte) {
    return static_cast<int32_t>(ACanvas.LargeurTexte(
        QString(reinterpret_cast<const QChar*>(ATexte.data()), static_cast<qsizetype>(ATexte.size()))));
  };
  return DecomposerTexteAvecRetourChariot(mesure, AChaineADecouper, ALargeurMax, ASeparateur, ATableauChaine);
}

}  // namespace korvo
