#include "http/DeclarationFichiersHttp.h"

#include "Librairies/Conteneurs/MethodesMathematique.h"
#include "http/FiltreFichiersServeurHttpPourCssEtScript.h"
#include "http/FluxOctetsPartages.h"
#include "http/GenerationPageHtml.h"
#include "http/OptionsCommunProduitsFichiersInternet.h"
#include "http/RessourcesWeb.h"
#include "http/offuscation/ProtectionCRCFichierRessource.h"

namespace korvo {

namespace {

using enum TypeGenreCommandeFichierInternet;

constexpr std::string_view kFinLigne = "\r\n";
constexpr std::string_view kPrefixeStrict = "\"use strict\";\r\n";

std::unique_ptr<TStream> FluxTexte(std::string_view texte) {
  auto flux = std::make_unique<TMemoryStream>();
  flux->WriteBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  flux->SetPosition(0);
  return flux;
}

bool RegroupementActif(const std::string& extension) {
  const TypeOptionsCommunProduitsFichiersInternet& options = OptionsCommunProduitsFichiersInternet();
  return (extension == ".js" && options.ActiverRegroupementJS) ||
         (extension == ".css" && options.ActiverRegroupementCss);
}

}  // namespace

std::unique_ptr<TListeFichiersServeurHttp> TDeclarationFichiersHttp::GetListeFichiers(
    TFiltreFichiersServeurHttp& aFiltre, bool AVerifierPublie) {
  Rafraichir();
  return ListerFichiers(aFiltre, AVerifierPublie);
}

std::unique_ptr<TListeFichiersServeurHttp> TDeclarationFichiersHttp::ListerFichiers(TFiltreFichiersServeurHttp& aFiltre,
                                                                                    bool AVerifierPublie) {
  std::unique_ptr<TListeFichiersServeurHttp> liste = aFiltre.CreerListe();
  for (const auto& [cle, fichier] : Fichiers())
    if ((!AVerifierPublie || EstPublie(*fichier)) && aFiltre.Passe(fichier.get())) liste->Ajouter(fichier.get());
  return liste;
}

std::vector<TInfosPublicationFichierEspaces*> TDeclarationFichiersHttp::MembresRegroupement(
    const TInfosPublicationFichierEspaces& ARegroupement, uint8_t AEspace) {
  std::vector<TInfosPublicationFichierEspaces*> membres;
  TFiltreFichiersServeurHttpPourCssEtScript filtre(AEspace, false);
  const std::unique_ptr<TListeFichiersServeurHttp> liste = ListerFichiers(filtre, false);
  TypeGenresEspace espaces;
  espaces.set(AEspace);
  espaces &= ARegroupement.GenresEspace();
  for (TInfosPublicationFichierServeurHttp* f : liste->Elements()) {
    auto* membre = dynamic_cast<TInfosPublicationFichierEspaces*>(f);
    if (membre && membre->Commande() == CommandeFichierInternet_Ignorer &&
        membre->Regroupement() == ARegroupement.Regroupement() && (espaces & membre->GenresEspace()).any())
      membres.push_back(membre);
  }
  return membres;
}

std::string TDeclarationFichiersHttp::TexteRegroupement(const TInfosPublicationFichierEspaces& ARegroupement,
                                                        uint8_t AEspace, bool& AIntegres) {
  AIntegres = true;
  std::string texte;
  // Members are served inside their bundle whatever their own publication.
  for (TInfosPublicationFichierEspaces* membre : MembresRegroupement(ARegroupement, AEspace)) {
    bool integre = false;
    (texte += LireTexte(*membre, &integre)) += kFinLigne;
    AIntegres = AIntegres && integre;
  }
  return texte;
}

std::unique_ptr<TStream> TDeclarationFichiersHttp::GetStreamFichierRegroupe(std::string_view ANom, uint8_t AEspace) {
  Rafraichir();
  const TInfosPublicationFichierEspaces* regroupement = Chercher(ANom);
  if (!regroupement) return nullptr;
  bool integres = false;
  return FluxTexte(TexteRegroupement(*regroupement, AEspace, integres));
}

std::unique_ptr<TStream> TDeclarationFichiersHttp::Regroupement(const TInfosPublicationFichierEspaces& ARegroupement,
                                                                uint8_t AEspace, bool AStrict) {
  // Built-in resources never change and their checksums were checked; what else the bytes depend on is in the key or
  // the generations.
  if (FGenerationRegroupements != GenerationDeclarations() ||
      FGenerationRessourcesRegroupements != TRessourcesWeb::Generation()) {
    FRegroupements.clear();
    FGenerationRegroupements = GenerationDeclarations();
    FGenerationRessourcesRegroupements = TRessourcesWeb::Generation();
  }
  auto cle = std::make_tuple(ARegroupement.NomLocal(), AEspace, AStrict);
  if (const auto it = FRegroupements.find(cle); it != FRegroupements.end())
    return std::make_unique<TFluxOctetsPartages>(it->second);
  bool integres = false;
  std::string texte = TexteRegroupement(ARegroupement, AEspace, integres);
  if (AStrict) texte.insert(0, kPrefixeStrict);
  if (!integres || !DeclarationsEnRessource()) return FluxTexte(texte);
  auto octets = std::make_shared<const std::vector<uint8_t>>(texte.begin(), texte.end());
  FRegroupements.emplace(std::move(cle), octets);
  return std::make_unique<TFluxOctetsPartages>(std::move(octets));
}

std::unique_ptr<TStream> TDeclarationFichiersHttp::GetStreamFichier(std::string_view ANomFichier, uint8_t AEspace) {
  Rafraichir();
  const TInfosPublicationFichierEspaces* fichier = Chercher(ANomFichier);
  if (!fichier || !EstPublie(*fichier)) return nullptr;
  const bool strict = OptionsCommunProduitsFichiersInternet().ActiverStrictMode && fichier->Extension() == ".js" &&
                      !fichier->IgnorerOffuscation();
  if (fichier->Commande() == CommandeFichierInternet_Regrouper) return Regroupement(*fichier, AEspace, strict);
  if (fichier->Commande() == CommandeFichierInternet_Ignorer && !fichier->Regroupement().empty() &&
      DeclarationsEnRessource() && RegroupementActif(fichier->Extension()))
    return nullptr;
  std::unique_ptr<TStream> flux = LireContenu(*fichier);
  if (flux && strict) {
    std::string texte(static_cast<size_t>(flux->GetSize()), '\0');
    flux->SetPosition(0);
    if (!texte.empty()) flux->ReadBuffer(texte.data(), static_cast<int64_t>(texte.size()));
    flux = FluxTexte(std::string(kPrefixeStrict) + texte);
  }
  return flux;
}

std::string TDeclarationFichiersHttp::GetCRC32Fichier(TInfosPublicationFichierEspaces* AFichier, uint8_t AEspace) {
  if (!AFichier) return "0";
  if (AFichier->Commande() != CommandeFichierInternet_Regrouper) return AFichier->CRC();
  // Derived from the declarations alone: kept until they reload (the start page asks at every request).
  if (FGenerationCRCRegroupements != GenerationDeclarations()) {
    FCRCRegroupements.clear();
    FGenerationCRCRegroupements = GenerationDeclarations();
  }
  auto cle = std::make_pair(AFichier->NomLocal(), AEspace);
  if (const auto it = FCRCRegroupements.find(cle); it != FCRCRegroupements.end()) return it->second;
  std::string crcs;
  for (TInfosPublicationFichierEspaces* membre : MembresRegroupement(*AFichier, AEspace)) crcs += membre->CRC();
  std::string crc = TProtectionCRCFichierRessource::CalculerCRC32Protege(TMethodesMathematique::Crc32(crcs));
  FCRCRegroupements.emplace(std::move(cle), crc);
  return crc;
}

TypeEnsembleString TDeclarationFichiersHttp::GetListeFichiersJs(uint32_t aGenreEspace) {
  Rafraichir();
  TypeEnsembleString noms;
  if (aGenreEspace > 255) return noms;
  for (const auto& [cle, fichier] : Fichiers()) {
    if (fichier->Extension() != ".js" || fichier->Commande() == CommandeFichierInternet_Regrouper ||
        !fichier->GenresEspace().test(aGenreEspace))
      continue;
    std::string nom = fichier->NomLocal();
    if (const size_t separateur = nom.find_last_of('\\'); separateur != std::string::npos) nom.erase(0, separateur + 1);
    if (const size_t point = nom.find('.'); point != std::string::npos) nom.erase(point);
    noms.Add(nom);
  }
  return noms;
}

std::pair<std::string, int32_t> TDeclarationFichiersHttp::BalisesEspace(uint32_t aGenreEspace) {
  std::string balises;
  int32_t nombre = 0;
  if (aGenreEspace <= 255) {
    const auto espace = static_cast<uint8_t>(aGenreEspace);
    TFiltreFichiersServeurHttpPourCssEtScript filtre(espace, true);
    const std::unique_ptr<TListeFichiersServeurHttp> liste = ListerFichiers(filtre, true);
    for (TInfosPublicationFichierServeurHttp* f : liste->Elements()) {
      auto* fichier = dynamic_cast<TInfosPublicationFichierEspaces*>(f);
      if (!fichier) continue;
      if (fichier->Progression() != "false") {
        ++nombre;
        balises += "<script type=\"text/javascript\">GMessageInformatifChargement.Progresser (\"" + fichier->Url() +
                   "\");</script>";
      }
      if (fichier->Extension() == ".css")
        balises += TGenerationPageHtml::GetDeclarationFichierCss(espace, GetCRC32Fichier(fichier, espace),
                                                                 fichier->Url(), fichier->Media());
      else
        balises +=
            TGenerationPageHtml::GetDeclarationFichierJs(espace, GetCRC32Fichier(fichier, espace), fichier->Url());
    }
  }
  return {std::move(balises), nombre};
}

std::string TDeclarationFichiersHttp::ComposeCssEtScriptDEspace(uint32_t aGenreEspace, int32_t AEtatMessageChargement) {
  Rafraichir();
  // The tags follow the declarations and the bundling options alone: kept for them (the start page asks at every
  // request).
  const TypeOptionsCommunProduitsFichiersInternet& options = OptionsCommunProduitsFichiersInternet();
  const auto etat =
      std::make_tuple(GenerationDeclarations(), options.ActiverRegroupementJS, options.ActiverRegroupementCss);
  if (FEtatBalisesEspaces != etat) {
    FBalisesEspaces.clear();
    FEtatBalisesEspaces = etat;
  }
  auto entree = FBalisesEspaces.find(aGenreEspace);
  if (entree == FBalisesEspaces.end())
    entree = FBalisesEspaces.emplace(aGenreEspace, BalisesEspace(aGenreEspace)).first;
  const auto& [balises, nombre] = entree->second;
  std::string texte = "<script type=\"text/javascript\">\n";
  texte += "var GOptionsMsgChargement = {etat:" + std::to_string(AEtatMessageChargement) +
           ",nbFichiersSources:" + std::to_string(nombre + 1) + "};\n";
  texte += "var GTraductionsVeuillezPatienter =\"" + LireChaine(DeclarationFichiersHttp_RS_MessageVeuillezPatienter) +
           "\";\n";
  texte += "var GTraductionsChargementSources =\"" + LireChaine(DeclarationFichiersHttp_RS_MessageChargementSources) +
           "\";\n";
  texte += "var GTraductionsParametres        =\"" + LireChaine(DeclarationFichiersHttp_RS_MessageParametres) + "\";\n";
  texte += "</script> \n";
  return texte + balises;
}

}  // namespace korvo
