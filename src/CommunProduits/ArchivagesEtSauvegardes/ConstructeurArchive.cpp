#include "CommunProduits/ArchivagesEtSauvegardes/ConstructeurArchive.h"

#include "Librairies/LibrairiesKorvo/Objet.h"
#include "bases/NetBase.h"

namespace korvo {

void TConstructeurArchive::AjouterEmplacement(std::unique_ptr<TEmplacementAArchiver> emplacement) {
  FListeAArchiver.push_back(std::move(emplacement));
}

std::unique_ptr<TCompresseurAbZipper> TConstructeurArchive::CreerCompresseurFlux(TKvAbZipper& zipper) {
  return std::unique_ptr<TCompresseurAbZipper>(Creer<TCompresseurAbZipper>(&zipper));
}

std::unique_ptr<TCompresseurAbZipper> TConstructeurArchive::CreerCompresseurFichier(const std::string& fichier,
                                                                                    TKvAbZipper& zipper) {
  return std::unique_ptr<TCompresseurAbZipper>(Creer<TCompresseurAbZipper>(&zipper, fichier, true));
}

void TConstructeurArchive::LancerConstruction(const std::string& fichier, IProgression* progression) {
  std::unique_ptr<TCompresseurAbZipper> compresseur = CreerCompresseurFichier(fichier, FAbZipper);
  Construire(*compresseur, progression);
}

void TConstructeurArchive::LancerConstruction(TStream& flux, IProgression* progression) {
  FAbZipper.SetFlux(&flux);
  std::unique_ptr<TCompresseurAbZipper> compresseur = CreerCompresseurFlux(FAbZipper);
  Construire(*compresseur, progression);
}

void TConstructeurArchive::Construire(TCompresseurAbZipper& compresseur, IProgression* progression) {
  FNombreFichiersArchives = 0;
  compresseur.SetProgression(progression);
  TDocumentXml descriptif;
  descriptif.SetDeclaration(true, "utf-8");
  TNoeudXml racine = descriptif.CreerElement("InfosArchive");
  descriptif.SetRacine(racine);
  for (const auto& emplacement : FListeAArchiver) {
    emplacement->Initialiser(compresseur);
    emplacement->AjouterALArchive(compresseur);
    emplacement->AjouterAuDescriptif(racine);
  }
  if (racine.PremierEnfant()) racine.AjouterEnfant(descriptif.CreerTexte("\n"));
  FDescriptif = descriptif.Xml();
  TMemoryStream flux(reinterpret_cast<const uint8_t*>(FDescriptif.data()), static_cast<int64_t>(FDescriptif.size()));
  compresseur.AjouterFichierDepuisStream(&flux, NomDescriptifArchive);
  FAbZipper.Sauver();
  FEntrees = FAbZipper.Entrees();
  FNombreFichiersArchives = compresseur.GetNombreFichiersArchives();
}

void TConstructeurArchiveBaseZK::ExtensionsIgnorees(std::vector<std::string>& extensions) const {
  extensions.clear();
  for (std::string_view extension : ExtensionsFichiersBase()) extensions.emplace_back(extension);
  for (const char* extension :
       {".sauv", ".zip", ".HZEK", ".HPhotos", ".HCourriers", ".HDocJoints", ".HDocJointEtablissement"})
    extensions.emplace_back(extension);
}

std::unique_ptr<TCompresseurAbZipper> TConstructeurArchiveBaseZK::CreerCompresseurFichier(const std::string& fichier,
                                                                                          TKvAbZipper& zipper) {
  return std::unique_ptr<TCompresseurAbZipper>(Creer<TCompresseurAbZipper>(&zipper, fichier, false));
}

TConstructeurArchiveBaseSansProfils::TConstructeurArchiveBaseSansProfils(const std::string& nomBase,
                                                                         const TypeChoixRecuperation& choix,
                                                                         const std::string& fichierJournal)
    : TConstructeurArchiveBaseZK(nomBase) {
  std::vector<std::string> ignorees;
  ExtensionsIgnorees(ignorees);
  AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Base>(nomBase, ignorees, true));
  if (choix.AvecPhotos) AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Photos>(nomBase));
  if (choix.AvecLettresType) AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Courriers>(nomBase));
  if (choix.AvecDocumentsJoints) AjouterEmplacement(std::make_unique<TEmplacementAArchiver_DocJoints>(nomBase));
  if (choix.AvecCourriersArchives) AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Archives>(nomBase));
  if (choix.AvecJournalEvt)
    AjouterEmplacement(std::make_unique<TEmplacementAArchiver_JournalEvenement>(fichierJournal));
}

TConstructeurArchiveBaseComplete::TConstructeurArchiveBaseComplete(
    const std::string& nomBase, const TypeChoixRecuperation& choix, const std::string& fichierJournal,
    TEmplacementAArchiver_Profils::TSourceProfils profils, const std::string& nomFichierProfils)
    : TConstructeurArchiveBaseSansProfils(nomBase, choix, fichierJournal) {
  if (!choix.AvecFichierProfils) return;
  const std::string nom = nomFichierProfils.empty() && profils
                              ? LireChaine(EmplacementAArchiver_Profils_RS_NomFichier) + ".profils"
                              : nomFichierProfils;
  AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Profils>(nom, std::move(profils)));
}

}  // namespace korvo
