#include "CommunProduits/ArchivagesEtSauvegardes/ExtracteurArchive.h"

#include <filesystem>
#include <set>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "serveur/ExtracteurArchiveBase.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

void Journal(const std::string& categorie, const std::string& priorite, const std::string& infos,
             const std::string& detail, uint32_t niveau) {
  if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->EcrireEvenement(categorie, priorite, infos, detail, niveau);
}

}  // namespace

TExtracteurArchive::TExtracteurArchive(TKvAbUnZipper* unzipper, TConstructeurDescriptif* constructeur)
    : FDescriptif(std::make_unique<TDocumentXml>()),
      FAbUnZipper(unzipper),
      FConstructeurDescriptifAbsent(constructeur) {
  if (FAbUnZipper) return;
  FProprietaire = InstancierZipperParDefaut();
  FAbUnZipper = FProprietaire.get();
  FAbUnZipper->SurAvantEntree = [this](const std::string& nom) {
    if (nom != NomDescriptifArchive) ++FNombreExtraits;
  };
  FAbUnZipper->SurEchecEntree = [this](const std::string& nom, const std::string& dossier) {
    --FNombreExtraits;
    Journal("Base", LireChaine(I_JournalEvenements_RS_PrioriteInfo), "Extraction d'archive",
            Format("Echec de l'extraction de %s dans %s", {nom, dossier}), 1);
  };
}

TExtracteurArchive::~TExtracteurArchive() = default;

std::unique_ptr<TKvAbUnZipper> TExtracteurArchive::InstancierZipperParDefaut() {
  return std::make_unique<TKvAbUnZipper>();
}

void TExtracteurArchive::AjouterEmplacement(std::unique_ptr<TEmplacementAArchiver> emplacement) {
  FListeEmplacements.push_back(std::move(emplacement));
}

void TExtracteurArchive::Extraire(TStream& flux, bool analyseSeule) {
  Passe(analyseSeule ? TypeParcoursExtraction::TPE_PourAnalyseCoherence : TypeParcoursExtraction::TPE_PourExtraction,
        [&] { FAbUnZipper->OuvrirDepuisFlux(flux); });
}

void TExtracteurArchive::Extraire(const std::string& fichier, bool analyseSeule) {
  Passe(analyseSeule ? TypeParcoursExtraction::TPE_PourAnalyseCoherence : TypeParcoursExtraction::TPE_PourExtraction,
        [&] { FAbUnZipper->Ouvrir(fichier); });
}

void TExtracteurArchive::SimulerExtraction(const std::string& fichier) {
  Passe(TypeParcoursExtraction::TPE_PourSimulation, [&] { FAbUnZipper->Ouvrir(fichier); });
}

void TExtracteurArchive::MiseTags(bool analyseSeule) {
  Passe(analyseSeule ? TypeParcoursExtraction::TPE_PourAnalyseCoherence : TypeParcoursExtraction::TPE_PourMiseTags, {});
}

void TExtracteurArchive::Passe(TypeParcoursExtraction parcours, const std::function<void()>& ouvrir) {
  if (ouvrir) {
    ouvrir();
  } else {
    // Over the archive already open.
    if (!FAbUnZipper->EstOuvert()) throw Exception(Format(ArchiveZipConfinee_RS_Illisible, {FAbUnZipper->Fichier()}));
    FAbUnZipper->EffacerMarques();
  }
  FEntrees = FAbUnZipper->Entrees();
  struct TFermeture {
    TKvAbUnZipper* U;
    bool Garder;
    ~TFermeture() {
      if (!Garder) U->Fermer();
    }
  } fermeture{FAbUnZipper, !ouvrir};
  FDescriptifValide = false;
  std::string octets;
  for (size_t i = 0; i < FEntrees.size(); ++i)
    if (!FEntrees[i].Dossier && FEntrees[i].Normalise == NomDescriptifArchive) {
      octets = FAbUnZipper->ExtraireEnMemoire(i);
      break;
    }
  if (!octets.empty()) {
    try {
      FDescriptif = TDocumentXml::Charger(octets);
      FDescriptifValide = FDescriptif->Racine() && FDescriptif->Racine().Nom() == "InfosArchive";
    } catch (const std::exception&) {
      FDescriptif = std::make_unique<TDocumentXml>();
      FDescriptifValide = false;
    }
  } else if (FConstructeurDescriptifAbsent) {
    FDescriptif = std::make_unique<TDocumentXml>();
    FDescriptifValide = FConstructeurDescriptifAbsent->Construire(*FAbUnZipper, *FDescriptif);
  }
  if (!FDescriptifValide) {
    TraiterArchiveSansDescriptif(parcours == TypeParcoursExtraction::TPE_PourSimulation);
    return;
  }
  const TNoeudXml racine = FDescriptif->Racine();
  TraiterDescriptif(racine);
  if (parcours == TypeParcoursExtraction::TPE_PourAnalyseCoherence) return;
  for (const auto& emplacement : FListeEmplacements) emplacement->ExecuteExtraction(*FAbUnZipper, racine, parcours);
}

void TExtracteurArchive::TraiterArchiveSansDescriptif(bool) {
  throw Exception(LireChaine(ExtracteurArchive_RS_ArchiveInvalide));
}

TExtracteurArchiveBaseComplete::TExtracteurArchiveBaseComplete(bool baseChargee, const std::string& nouveauNomBase,
                                                               const TypeChoixRecuperation& choix,
                                                               const std::string& destination)
    : FBaseChargee(baseChargee), FNouveauNomBase(nouveauNomBase) {
  FDestinationBaseExtraite = destination.empty() ? std::string() : (fs::path(destination) / "").string();
  AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Base>(std::string(), std::vector<std::string>{}, true,
                                                                  nouveauNomBase, destination));
  if (choix.AvecPhotos)
    AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Photos>(std::string(), nouveauNomBase, destination));
  if (choix.AvecLettresType)
    AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Courriers>(std::string(), nouveauNomBase, destination));
  if (choix.AvecDocumentsJoints)
    AjouterEmplacement(std::make_unique<TEmplacementAArchiver_DocJoints>(std::string(), nouveauNomBase, destination));
  if (choix.AvecCourriersArchives)
    AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Archives>(std::string(), nouveauNomBase, destination));
}

std::string TExtracteurArchiveBaseComplete::NomBaseExtraite() const {
  if (FDescriptifValide) {
    const TNoeudXml base = FDescriptif->Noeud().SelectionnerUn("//Base[@Emplacement]");
    if (!base) return {};
    return base.Attribut("Emplacement").value_or("") + FExtensionBase;
  }
  for (const TEntreeArchiveConfinee& entree : FEntrees)
    if (!entree.Dossier && TKvAbUnZipper::Correspond(entree.Normalise, "*" + FExtensionBase)) return entree.Normalise;
  return {};
}

void TExtracteurArchiveBaseComplete::TraiterArchiveSansDescriptif(bool simulation) {
  const std::string nom = NomBaseExtraite();
  const std::string radical =
      nom.size() >= FExtensionBase.size() ? nom.substr(0, nom.size() - FExtensionBase.size()) : std::string();
  std::vector<std::pair<size_t, std::string>> cibles;
  std::set<std::string> dossiersEssayes;
  for (size_t i = 0; i < FEntrees.size(); ++i) {
    if (FEntrees[i].Dossier) continue;
    const std::string& entree = FEntrees[i].Normalise;
    const std::string cible =
        !radical.empty() && !FNouveauNomBase.empty() ? RemplacerSansCasse(entree, radical, FNouveauNomBase) : entree;
    if (simulation)
      TSimulateurExtraction::SimulerExtractionFichier(FDestinationBaseExtraite, cible, &dossiersEssayes);
    else
      cibles.emplace_back(i, cible);
  }
  if (!simulation) GetUnZipper().Extraire(cibles, FDestinationBaseExtraite);
}

bool DecompacterArchive(const std::string& archive, const std::string& destination, bool baseChargee,
                        std::string& nouveauNomBase, const std::string& extensionBase, bool /*fenetreAttente*/,
                        std::string* message) {
  try {
    TExtracteurArchiveBaseComplete extracteur(baseChargee, nouveauNomBase, TypeChoixRecuperation{}, destination);
    extracteur.SetExtensionBase(extensionBase);
    extracteur.SimulerExtraction(archive);
    extracteur.Extraire(archive, false);
    if (nouveauNomBase.empty()) nouveauNomBase = extracteur.NomBaseExtraite();
    return true;
  } catch (const std::exception& e) {
    const std::string texte = Format(ExtracteurArchive_RS_EchecDecompactage, {destination});
    if (message) *message = texte;
    Journal("Archivage", LireChaine(I_JournalEvenements_RS_PrioriteErreur),
            LireChaine(ExtracteurArchive_RS_TitreEchecDecompactage), texte + " : " + e.what(), 1);
    return false;
  }
}

namespace {

TypeChoixRecuperation ChoixDesOptions(TypeOptionsExtractionArchive options) {
  TypeChoixRecuperation choix;
  choix.AvecPhotos = options & OEA_Photos;
  choix.AvecLettresType = options & OEA_LettresTypes;
  choix.AvecCourriersArchives = options & OEA_CourriersArchives;
  choix.AvecDocumentsJoints = options & OEA_DocumentsJoints;
  choix.AvecInternetCategorie = options & OEA_Internet;
  return choix;
}

class TExtracteurArchiveBaseRef : public TObjetInterfacable, public virtual IExtracteurArchiveBaseComplete {
  KORVO_CLASSE(TExtracteurArchiveBaseRef, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IExtracteurArchiveBaseComplete)
 public:
  TExtracteurArchiveBaseRef(TypeOptionsExtractionArchive options, const std::string& dossier)
      : TObjetInterfacable(true), FExtracteur(false, std::string(), ChoixDesOptions(options), dossier) {}
  // Every target is tried first, so nothing is written when one cannot be.
  void Extraire(const std::string& archive) override {
    FExtracteur.SimulerExtraction(archive);
    FExtracteur.Extraire(archive, false);
  }
  std::string NomBaseExtraite() override { return FExtracteur.NomBaseExtraite(); }

 private:
  TExtracteurArchiveBaseComplete FExtracteur;
};

class TFabriqueExtracteurArchiveBase : public TObjetInterfacable, public virtual IFabriqueExtracteurArchiveBase {
  KORVO_CLASSE(TFabriqueExtracteurArchiveBase, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFabriqueExtracteurArchiveBase)
 public:
  using TObjetInterfacable::TObjetInterfacable;
  TRef<IExtracteurArchiveBaseComplete> CreerExtracteur(TypeOptionsExtractionArchive options,
                                                       const std::string& dossierCible) override {
    return TRef<IExtracteurArchiveBaseComplete>(CreerRef<TExtracteurArchiveBaseRef>(options, dossierCible));
  }
};

}  // namespace

void EnregistrerFabriqueExtracteurArchiveBase() {
  if (!GetExtensionInterface<IFabriqueExtracteurArchiveBase>())
    TSingletonDictionnaireExtensions::AjouterExtension(
        IFabriqueExtracteurArchiveBase::IID,
        static_cast<IFabriqueExtracteurArchiveBase*>(CreerRef<TFabriqueExtracteurArchiveBase>(true).get()));
}

}  // namespace korvo
