#include "http/UtilitaireDeclarationFichiersInternet.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Fichiers/KvPath.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

std::string_view Rogner(std::string_view texte) {
  const size_t debut = texte.find_first_not_of(" \t\r\n");
  if (debut == std::string_view::npos) return {};
  const size_t fin = texte.find_last_not_of(" \t\r\n");
  return texte.substr(debut, fin - debut + 1);
}

// Calls AFaire on each part of the text between separators.
template <class F>
void PourChaquePartie(std::string_view texte, char separateur, F&& AFaire) {
  size_t debut = 0;
  while (true) {
    const size_t fin = texte.find(separateur, debut);
    AFaire(texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
    if (fin == std::string_view::npos) break;
    debut = fin + 1;
  }
}

bool Dans(const fs::path& racine, const fs::path& chemin) {
  auto r = racine.begin();
  auto c = chemin.begin();
  for (; r != racine.end(); ++r, ++c) {
    if (r->empty()) continue;
    if (c == chemin.end() || *r != *c) return false;
  }
  return true;
}

}  // namespace

bool NormaliserCheminWeb(std::string_view ARelatif, std::string& ANormalise) {
  ANormalise.clear();
  if (ARelatif.empty() || ARelatif.front() == '/' || ARelatif.front() == '\\') return false;
  if (ARelatif.size() >= 2 && ARelatif[1] == ':') return false;
  if (ARelatif.find('\0') != std::string_view::npos) return false;
  bool valide = true;
  PourChaquePartie(ARelatif, '\\', [&](std::string_view morceau) {
    PourChaquePartie(morceau, '/', [&](std::string_view composant) {
      if (composant == "..") valide = false;
      if (composant.empty() || composant == ".") return;
      if (!ANormalise.empty()) ANormalise += '/';
      ANormalise += composant;
    });
  });
  if (!valide) ANormalise.clear();
  return valide && !ANormalise.empty();
}

TUtilitaireDeclarationFichiersInternet::TUtilitaireDeclarationFichiersInternet(std::string_view ANomFichier,
                                                                               std::string_view ANomInstance,
                                                                               std::string_view AChemin,
                                                                               bool AFichiersDebug)
    : FModeFichiersDebug(AFichiersDebug ? TypeInclusionDebug::TID_Debug : TypeInclusionDebug::TID_Prod),
      FChemin(AChemin.empty() ? RepertoireApplication() : std::string(AChemin)),
      FNomInstance(ANomInstance),
      FNomFichier(ANomFichier) {}

TUtilitaireDeclarationFichiersInternet::~TUtilitaireDeclarationFichiersInternet() = default;

TypeGenresEspace TUtilitaireDeclarationFichiersInternet::TousLesEspaces() const {
  TypeGenresEspace tous;
  for (const auto& [nom, valeur] : FListeEspaces) tous.set(valeur);
  return tous;
}

TypeGenresEspace TUtilitaireDeclarationFichiersInternet::EvaluerExpressionEspaces(std::string_view AExpression) const {
  auto espacesDe = [&](std::string_view nom) {
    nom = Rogner(nom);
    if (nom == "TOUS") return TousLesEspaces();
    TypeGenresEspace resultat;
    const std::string cle(nom);
    if (const auto it = FListeEspaces.find(cle); it != FListeEspaces.end()) resultat.set(it->second);
    if (const auto it = FListeGroupes.find(cle); it != FListeGroupes.end()) resultat |= it->second;
    return resultat;
  };
  TypeGenresEspace ensemble;
  PourChaquePartie(AExpression, '+', [&](std::string_view terme) {
    bool premier = true;
    PourChaquePartie(terme, '-', [&](std::string_view nom) {
      if (premier)
        ensemble |= espacesDe(nom);
      else
        ensemble &= ~espacesDe(nom);
      premier = false;
    });
  });
  return ensemble;
}

std::unique_ptr<TDocumentXml> TUtilitaireDeclarationFichiersInternet::OuvrirDonneeXml(const std::string& AChemin) {
  return TDocumentXml::ChargerFichier(AChemin);
}

bool TUtilitaireDeclarationFichiersInternet::CheminSousBase(const std::string& ARelatif, std::string& AComplet) const {
  AComplet.clear();
  std::string normalise;
  if (!NormaliserCheminWeb(ARelatif, normalise)) return false;
  std::error_code erreur;
  const fs::path base = fs::weakly_canonical(fs::path(FChemin), erreur);
  if (erreur) return false;
  const fs::path complet = base / normalise;
  // The existing part with its links resolved: a link may not lead out of the base folder.
  const fs::path resolu = fs::weakly_canonical(complet, erreur);
  if (erreur || !Dans(base, resolu)) return false;
  AComplet = complet.string();
  return true;
}

bool TUtilitaireDeclarationFichiersInternet::TrouverFichierDansChemins(const std::string& ANomRelatif,
                                                                       std::string& ANomComplet) const {
  ANomComplet.clear();
  std::string normalise;
  if (!NormaliserCheminWeb(ANomRelatif, normalise)) return false;
  for (const std::string& dossier : FListeChemins) {
    std::string complet;
    if (!CheminSousBase(dossier.empty() ? normalise : dossier + "/" + normalise, complet)) continue;
    std::error_code erreur;
    if (fs::is_regular_file(complet, erreur)) {
      ANomComplet = complet;
      return true;
    }
  }
  return false;
}

TypeFiltreInfosFichier TUtilitaireDeclarationFichiersInternet::FusionnerFiltre(TNoeudXml ANoeud,
                                                                               const TypeFiltreInfosFichier& AParent,
                                                                               bool AAvecEspaces) const {
  TypeFiltreInfosFichier filtre = AParent;
  if (auto v = ANoeud.Attribut("media")) filtre.Media = *v;
  if (auto v = ANoeud.Attribut("progression")) filtre.Progression = *v;
  if (auto v = ANoeud.Attribut("regroupement")) filtre.Regroupement = *v;
  if (auto v = ANoeud.Attribut("regroupementJS")) filtre.RegroupementJS = *v;
  if (auto v = ANoeud.Attribut("regroupementCSS")) filtre.RegroupementCSS = *v;
  if (auto v = ANoeud.Attribut("offuscation"); v && *v == "ignorer") filtre.IgnorerOffuscation = true;
  TypeInclusionsDebug propres;
  if (auto v = ANoeud.Attribut("commande")) {
    using enum TypeGenreCommandeFichierInternet;
    if (*v == "DEBUG")
      propres = TypeInclusionsDebug::Seule(TypeInclusionDebug::TID_Debug);
    else if (*v == "numeroter")
      filtre.Commande = CommandeFichierInternet_Numeroter;
    else if (*v == "nepasnumeroter")
      filtre.Commande = CommandeFichierInternet_NePasNumeroter;
    else if (*v == "regrouper")
      filtre.Commande = CommandeFichierInternet_Regrouper;
    else
      filtre.Commande = CommandeFichierInternet_Ignorer;
  }
  if (auto v = ANoeud.Attribut("debug")) {
    if (*v == "true")
      propres = TypeInclusionsDebug::Seule(TypeInclusionDebug::TID_Debug);
    else if (*v == "false")
      propres = TypeInclusionsDebug::Seule(TypeInclusionDebug::TID_Prod);
  }
  filtre.InclusionsDebug.Bits &= propres.Bits;
  if (AAvecEspaces) {
    TypeGenresEspace espaces;
    if (auto v = ANoeud.Attribut("espace")) espaces |= EvaluerExpressionEspaces(*v);
    for (TNoeudXml enfant = ANoeud.PremierEnfant(); enfant; enfant = enfant.Suivant()) {
      if (!enfant.EstElement()) continue;
      const std::string nom = enfant.Nom();
      if (nom == "espace")
        espaces |= EvaluerExpressionEspaces(enfant.Texte());
      else if (nom == "pour" && ProduitConcerne(enfant))
        if (auto v = enfant.Attribut("espace")) espaces |= EvaluerExpressionEspaces(*v);
    }
    filtre.GenresEspace &= espaces;
  }
  return filtre;
}

bool TUtilitaireDeclarationFichiersInternet::ProduitConcerne(TNoeudXml ANoeud) const {
  const auto produits = ANoeud.Attribut("produit");
  if (!produits) return true;
  if (FIdProduit.empty()) return false;
  bool trouve = false;
  PourChaquePartie(*produits, ',', [&](std::string_view p) { trouve = trouve || Rogner(p) == FIdProduit; });
  return trouve;
}

void TUtilitaireDeclarationFichiersInternet::ViderDeclarations() {
  FIdProduit.clear();
  if (!FCheminsImposes) FListeChemins.clear();
  FListeEspaces.clear();
  FListeGroupes.clear();
  FNombreFichiers = 0;
}

TNoeudXml TUtilitaireDeclarationFichiersInternet::LireRacine(const std::string& ACheminRelatif, const std::string*,
                                                             bool APrincipale,
                                                             std::unique_ptr<TDocumentXml>& ADocument) {
  std::string complet;
  const bool trouve = APrincipale ? CheminSousBase(ACheminRelatif, complet) && fs::is_regular_file(complet)
                                  : TrouverFichierDansChemins(ACheminRelatif, complet);
  if (!trouve) return {};
  ADocument = OuvrirDonneeXml(complet);
  return ADocument->Racine();
}

void TUtilitaireDeclarationFichiersInternet::Charger() {
  std::unique_ptr<TDocumentXml> document;
  const TNoeudXml racine = LireRacine("wwwroot\\" + FNomFichier, nullptr, true, document);
  if (!racine) return;
  bool produitLu = false;
  for (TNoeudXml noeud = racine.PremierEnfant(); noeud; noeud = noeud.Suivant()) {
    if (!noeud.EstElement()) continue;
    const std::string nom = noeud.Nom();
    if (nom == "produit" && !produitLu) {
      produitLu = true;
      FIdProduit = noeud.Attribut("nom").value_or("");
    } else if (nom == "chemin" && !FCheminsImposes) {
      const std::string chemin(Rogner(noeud.Texte()));
      std::string normalise;
      if (chemin.empty() || chemin == ".")
        FListeChemins.emplace_back();  // the base folder itself
      else if (NormaliserCheminWeb(chemin, normalise))
        FListeChemins.push_back(normalise);
      else
        CheminRefuse(chemin);
    } else if (nom == "espace") {
      const std::string nomEspace(Rogner(noeud.Texte()));
      const std::string texteValeur(Rogner(noeud.Attribut("valeur").value_or("")));
      int valeur = 0;
      const auto [fin, erreur] = std::from_chars(texteValeur.data(), texteValeur.data() + texteValeur.size(), valeur);
      if (erreur != std::errc{} || fin != texteValeur.data() + texteValeur.size() || valeur < 0 || valeur > 255)
        valeur = 0;
      FListeEspaces[nomEspace] = static_cast<uint8_t>(valeur);
      if (auto groupes = noeud.Attribut("groupe"))
        PourChaquePartie(*groupes, ',', [&](std::string_view groupe) {
          groupe = Rogner(groupe);
          if (!groupe.empty()) FListeGroupes[std::string(groupe)].set(static_cast<size_t>(valeur));
        });
    }
  }
  TypeFiltreInfosFichier depart;
  depart.GenresEspace = TousLesEspaces();
  for (TNoeudXml noeud = racine.PremierEnfant(); noeud; noeud = noeud.Suivant()) {
    if (!noeud.EstElement() || noeud.Nom() != "declaration") continue;
    const TypeFiltreInfosFichier filtre = FusionnerFiltre(noeud, depart, false);
    if (!filtre.InclusionsDebug.Contient(FModeFichiersDebug)) continue;
    ChargerDeclaration(noeud, std::string(Rogner(noeud.Texte())), filtre);
  }
}

void TUtilitaireDeclarationFichiersInternet::TraiterFichiers(TNoeudXml ARacine, const TypeFiltreInfosFichier& AFiltre) {
  const TypeFiltreInfosFichier filtreRacine = FusionnerFiltre(ARacine, AFiltre, false);
  for (TNoeudXml noeud = ARacine.PremierEnfant(); noeud; noeud = noeud.Suivant()) {
    if (!noeud.EstElement() || noeud.Nom() != "fichier") continue;
    if (!ProduitConcerne(noeud)) {
      FichierIgnore(noeud);
      continue;
    }
    const TypeFiltreInfosFichier filtre = FusionnerFiltre(noeud, filtreRacine, true);
    if (filtre.InclusionsDebug.Contient(FModeFichiersDebug))
      TraiterFichier(noeud, filtre);
    else
      FichierIgnore(noeud);
  }
}

}  // namespace korvo
