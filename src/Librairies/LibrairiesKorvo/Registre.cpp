#include "Librairies/LibrairiesKorvo/Registre.h"

#include <memory>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "platform/RegistrePlateforme.h"

namespace korvo {

namespace {

// A value holds at most 8,191 UTF-16 characters (a zero-terminated text in 16,383 bytes).
constexpr int32_t LongueurMaximaleValeur = 8191;

std::unique_ptr<TRegistre> gRegistre;
std::string gRacine;

std::string EntreGuillemets(std::string_view t) { return "\"" + std::string(t) + "\""; }

std::string CheminFenetre(const std::vector<std::string>& ASousCles) {
  std::string chemin = gRacine + "Windows";
  for (const std::string& s : ASousCles) chemin += "\\" + s;
  return chemin;
}

}  // namespace

void TRegistre::EcrireValeurRegistre(bool AUtilisateur, std::string_view Path, std::string_view Key,
                                     std::string_view Value) {
  fWasError = false;
  fErrorMessage.clear();
  try {
    std::string erreur;
    const auto racine =
        AUtilisateur ? plateforme::TRacineRegistre::UtilisateurCourant : plateforme::TRacineRegistre::Machine;
    if (plateforme::EcrireValeurRegistre(racine, Path, Key, Value, &erreur) != plateforme::TResultatRegistre::Ok) {
      fWasError = true;
      fErrorMessage = "RegSetValueEx failed for path " + EntreGuillemets(Path) + " key " + EntreGuillemets(Key);
      if (!erreur.empty()) fErrorMessage += " (" + erreur + ")";
    }
  } catch (...) {
    fWasError = true;
    fErrorMessage = "CreateKey failed for path " + EntreGuillemets(Path);
  }
}

std::string TRegistre::LireValeurRegistre(bool AUtilisateur, std::string_view Path, std::string_view Key) {
  fWasError = false;
  fErrorMessage.clear();
  std::string valeur;
  try {
    const auto racine =
        AUtilisateur ? plateforme::TRacineRegistre::UtilisateurCourant : plateforme::TRacineRegistre::Machine;
    const plateforme::TResultatRegistre r = plateforme::LireValeurRegistre(racine, Path, Key, valeur);
    if (r == plateforme::TResultatRegistre::CleAbsente) {
      fWasError = true;
      fErrorMessage = "OpenKey failed for path " + EntreGuillemets(Path);
      return {};
    }
    if (r != plateforme::TResultatRegistre::Ok || LongueurUtf16(valeur) > LongueurMaximaleValeur) {
      fWasError = true;
      fErrorMessage = "Key " + EntreGuillemets(Key) + " not found in path " + EntreGuillemets(Path);
      return {};
    }
    // The value is a zero-terminated text.
    if (const size_t zero = valeur.find('\0'); zero != std::string::npos) valeur.resize(zero);
    return valeur;
  } catch (...) {
    fWasError = true;
    fErrorMessage = "OpenKey failed for path " + EntreGuillemets(Path);
    return {};
  }
}

void TRegistre::EcrireClef(std::string_view P, std::string_view K, std::string_view V) {
  EcrireValeurRegistre(false, P, K, V);
}
void TRegistre::EcrireUserClef(std::string_view P, std::string_view K, std::string_view V) {
  EcrireValeurRegistre(true, P, K, V);
}
std::string TRegistre::LireClef(std::string_view P, std::string_view K) { return LireValeurRegistre(false, P, K); }
std::string TRegistre::LireUserClef(std::string_view P, std::string_view K) { return LireValeurRegistre(true, P, K); }

void InitialiserRegistre(const TypeVersion& AVersion) {
  gRegistre = std::make_unique<TRegistre>();
  gRacine =
      "Software\\Korvo\\" + AVersion.NomApplication + "\\" + TypeVersion::Create(AVersion, 2).EnChaine(".") + "\\";
}

TRegistre* RegistreProcessus() { return gRegistre.get(); }

std::string CleRacineProduit() { return gRacine; }

void EcrireValeurSession(std::string_view Key, std::string_view Value) {
  if (gRegistre) gRegistre->EcrireUserClef(gRacine + "Session", Key, Value);
}

std::string LireValeurSession(std::string_view Key) {
  if (!gRegistre) return {};
  std::string r = gRegistre->LireUserClef(gRacine + "Session", Key);
  return gRegistre->fWasError ? std::string() : r;
}

void SauverPositionFenetre(const IFenetrePlacable& AForme, const std::vector<std::string>& ASousCles,
                           std::string_view ASuffixe) {
  if (!gRegistre) return;
  TypePlacementFenetre p;
  if (!AForme.LirePlacement(p)) return;
  const std::string texte = std::string(p.Maximisee ? "1" : "0") + ";" + std::to_string(p.Normal.Haut) + ";" +
                            std::to_string(p.Normal.Gauche) + ";" + std::to_string(p.Normal.Bas) + ";" +
                            std::to_string(p.Normal.Droite);
  gRegistre->EcrireUserClef(CheminFenetre(ASousCles), AForme.NomClasse() + std::string(ASuffixe), texte);
}

namespace {

bool AppliquerPlacementStocke(IFenetrePlacable& AForme, const std::vector<std::string>& ASousCles,
                              std::string_view ASuffixe) {
  const std::string texte =
      gRegistre->LireUserClef(CheminFenetre(ASousCles), AForme.NomClasse() + std::string(ASuffixe));
  TypePlacementFenetre actuel;
  if (gRegistre->fWasError || !AForme.LirePlacement(actuel)) return false;
  std::vector<int32_t> champs;
  size_t debut = 0;
  for (;;) {
    const size_t fin = texte.find(';', debut);
    int32_t v = 0;
    if (!EssayerChaineEnEntier(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut), v))
      return false;
    champs.push_back(v);
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  if (champs.size() != 5) return false;
  TypePlacementFenetre p;
  p.Maximisee = champs[0] == 1;
  p.Normal = TypeRectangle{champs[2], champs[1], champs[4], champs[3]};
  if (!p.Maximisee && !AForme.Bureau().Contient(p.Normal)) return false;
  AForme.AppliquerPlacement(p);
  return true;
}

int32_t Moitie(int32_t v) { return v / 2; }

}  // namespace

bool RestaurerPositionFenetre(IFenetrePlacable& AForme, int32_t APosition, const std::vector<std::string>& ASousCles,
                              std::string_view ASuffixe) {
  if (!gRegistre) return false;
  bool restauree = false;
  try {
    restauree = AppliquerPlacementStocke(AForme, ASousCles, ASuffixe);
  } catch (...) {
    restauree = false;
  }
  if (restauree || APosition == 0) return restauree;
  const TypeRectangle bureau = AForme.Bureau();
  const TypeRectangle ecran = AForme.EcranPrincipal();
  int32_t gauche = 0, haut = 0;
  auto centrerEcran = [&] {
    gauche = Moitie(ecran.Largeur() - AForme.Largeur());
    haut = Moitie(ecran.Hauteur() - AForme.Hauteur());
  };
  auto centrerSur = [&](const std::optional<TypeRectangle>& r) {
    if (!r) return centrerEcran();
    gauche = r->Gauche + Moitie(r->Largeur() - AForme.Largeur());
    haut = r->Haut + Moitie(r->Hauteur() - AForme.Hauteur());
  };
  switch (APosition) {
    case poScreenCenter:
      centrerEcran();
      break;
    case poDesktopCenter:
      gauche = Moitie(bureau.Largeur() - AForme.Largeur());
      haut = Moitie(bureau.Hauteur() - AForme.Hauteur());
      break;
    case poMainFormCenter:
      centrerSur(AForme.FenetrePrincipale());
      break;
    case poOwnerFormCenter: {
      auto proprietaire = AForme.FenetreProprietaire();
      centrerSur(proprietaire ? proprietaire : AForme.FenetrePrincipale());
      break;
    }
    default:
      break;
  }
  if (APosition == poScreenCenter || APosition == poMainFormCenter || APosition == poOwnerFormCenter) {
    if (gauche < bureau.Gauche) gauche = bureau.Gauche;
    if (haut < bureau.Haut) haut = bureau.Haut;
  }
  AForme.Deplacer(gauche, haut);
  return false;
}

}  // namespace korvo
