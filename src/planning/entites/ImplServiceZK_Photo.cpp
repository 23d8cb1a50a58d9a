#include "planning/entites/ImplServiceZK_Photo.h"

#include <exception>
#include <utility>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/ReseauKorvo/Trames.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServiceEleve.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

namespace {

// The bundle's count, and the identifier and length before each photo.
constexpr int64_t kTailleCompte = 4;
constexpr int64_t kTailleEntetePhoto = 8;

}  // namespace

TServicePhoto::TServicePhoto(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                             TRef<IServiceFichierExterne> AFichiers)
    : TServiceEntite(AListeProxies, ANetBase, ABaseZK), FFichiers(std::move(AFichiers)) {}

void TServicePhoto::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  InitialiserSerialisateurNumeroArticle();
  TBaseXiZK& b = *BaseZK();
  TRef<IInfoServiceInvocable> photo = InfoServiceInvocable<IServicePhoto>();
  for (const char* m : {"CreerEtAffecterPhotoEleve", "MettreAJourPhotoEleve", "SupprimerPhotoEleve"})
    DeclarerParametreNumeroArticle(photo.get(), m, "ANumeroEleve", b.XiEleve);
  DeclarerParametreNumeroArticle(photo.get(), "SupprimerPhotosTableauEleves", "ATableauEleve.Elements", b.XiEleve);
  RecenserProxyEntite<IServicePhoto>(this);

  TRef<IInfoServiceInvocable> serveur = InfoServiceInvocable<IServicePhotoServeur>();
  DeclarerParametreNumeroArticle(serveur.get(), "LirePhoto", "ANumeroEleve", b.XiEleve);
  DeclarerParametreNumeroArticle(serveur.get(), "FiltrerTableauRessourceAvecPhoto", "ANumerosEleves.Elements",
                                 b.XiEleve);
  DeclarerParametreNumeroArticle(serveur.get(), "LireToutesPhotosEleveDeGroupe", "ANumeroGroupe", b.XiRessource);
  DeclarerParametreNumeroArticle(serveur.get(), "LireToutesPhotosEleveDeClasse", "ANumeroClasse", b.XiRessource);
  // The reads run in exclusive mode, for its holder and for the others.
  for (const char* m : {"LirePhoto", "LireToutesPhotosEleveDeGroupe", "LireToutesPhotosEleveDeClasse",
                        "FiltrerTableauRessourceAvecPhoto"})
    DeclarerAutorisationsSpeciales<IServicePhotoServeur>(
        m, AutorisationModeExclusifAutres | AutorisationModeExclusifDetenteur);
  RecenserProxyEntite<IServicePhotoServeur>(this);
}

const TypeEleve* TServicePhoto::Eleve(uint32_t ANumeroEleve) const {
  return ANumeroEleve == 0 ? nullptr : BaseZK()->XiEleve->Contenu(ANumeroEleve);
}

std::string TServicePhoto::NomFichierPhoto(uint32_t ANumeroEleve) const {
  const TypeEleve* eleve = Eleve(ANumeroEleve);
  if (!eleve) return {};
  return LireChaine(ImplServiceZK_Photo_RS_RepertoireEtudiants) + "\\" + std::to_string(eleve->Ident) + ".jpg";
}

bool TServicePhoto::ChargerPhoto(uint32_t APhoto, TMemoryStream& AContenu) {
  try {
    FFichiers->GetStreamFichier(APhoto, AContenu);
    return true;
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Base", "Lecture de la photo (fichier externe " + std::to_string(APhoto) + ")",
                                 TGraviteEchec::Avertissement);
  }
  AContenu.Clear();
  return false;
}

void TServicePhoto::CreerEtAffecterPhotoEleve(uint32_t ANumeroEleve, const std::vector<uint8_t>& AStream) {
  VerifierAppelant(&DroitModifierEleves);
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiEleve, ANumeroEleve);
  EnTransaction([&] {
    TBytesStream contenu(AStream);
    uint32_t fichier = 0;
    // A file of that name already (the student's photo) is refused by the register.
    FFichiers->CreerFichier(NomFichierPhoto(ANumeroEleve), GFE_Photo, contenu, fichier);
    ServiceEleve(b)->AffecterPhoto(ANumeroEleve, fichier);
  });
}

void TServicePhoto::MettreAJourPhotoEleve(uint32_t ANumeroEleve, const std::vector<uint8_t>& AStream) {
  VerifierAppelant(&DroitModifierEleves);
  EnTransaction([&] {
    const TypeEleve* eleve = Eleve(ANumeroEleve);
    if (!eleve || eleve->NumeroPhoto == 0) return;
    TBytesStream contenu(AStream);
    FFichiers->ModifierFichier(eleve->NumeroPhoto, contenu, false);
  });
}

void TServicePhoto::SupprimerPhotoEleve(uint32_t ANumeroEleve) {
  VerifierAppelant(&DroitModifierEleves);
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    const TypeEleve* eleve = Eleve(ANumeroEleve);
    if (!eleve || eleve->NumeroPhoto == 0) return;
    const uint32_t photo = eleve->NumeroPhoto;
    VerifierSuppressionAutorisee(b.XiFichierExterne, photo);
    ServiceEleve(b)->AffecterPhoto(ANumeroEleve, 0);
    FFichiers->SupprimerFichier(photo, true);
  });
}

TRef<IResultat> TServicePhoto::SupprimerPhotosTableauEleves(const std::vector<uint32_t>& ATableauEleve,
                                                            TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiEleve, ATableauEleve, AOption, [&](uint32_t n) { SupprimerPhotoEleve(n); });
}

void TServicePhoto::LirePhoto(uint32_t ANumeroEleve, std::vector<uint8_t>& AStream) {
  AStream.clear();
  const TypeEleve* eleve = Eleve(ANumeroEleve);
  if (!eleve || eleve->NumeroPhoto == 0) return;
  TMemoryStream contenu;
  if (ChargerPhoto(eleve->NumeroPhoto, contenu)) AStream = contenu.Bytes();
}

void TServicePhoto::LirePhotosDeRessource(uint32_t ARessource, std::vector<uint8_t>& AStream) {
  AStream.clear();
  TBaseXiZK& b = *BaseZK();
  const std::vector<uint32_t> eleves = b.XiRelationRessourceEleve->EnsembleElevesDeRessource(ARessource);
  if (eleves.empty()) return;
  // The sizes the photo files' rows record, before anything is read.
  int64_t taille = kTailleCompte;
  for (uint32_t n : eleves) {
    TypeEleve eleve;
    b.XiEleve->LireArticleExistant(n, eleve);
    if (const TypeFichierExterne* f = eleve.NumeroPhoto ? b.XiFichierExterne->Contenu(eleve.NumeroPhoto) : nullptr)
      taille += kTailleEntetePhoto + f->Taille;
  }
  if (taille > kTailleMaxTrame) DeclencherContexteIncorrect();

  // Written straight into the answer, sized once from the rows, through one photo buffer: the count, then per photo
  // the identifier, the length and the bytes, in little-endian 32-bit integers as the binary formatter writes them.
  const auto ajouter32 = [&AStream](uint32_t AValeur) {
    for (int i = 0; i < 4; ++i) AStream.push_back(static_cast<uint8_t>(AValeur >> (8 * i)));
  };
  AStream.reserve(static_cast<size_t>(taille));
  ajouter32(0);
  TMemoryStream photo;
  uint32_t nombre = 0;
  for (uint32_t n : eleves) {
    TypeEleve eleve;
    b.XiEleve->LireArticleExistant(n, eleve);
    if (eleve.NumeroPhoto == 0 || !ChargerPhoto(eleve.NumeroPhoto, photo) || photo.GetSize() == 0) continue;
    // A file longer than its row says.
    if (static_cast<int64_t>(AStream.size()) + kTailleEntetePhoto + photo.GetSize() > kTailleMaxTrame) {
      AStream.clear();
      DeclencherContexteIncorrect();
    }
    ajouter32(eleve.Ident);
    ajouter32(static_cast<uint32_t>(photo.GetSize()));
    const uint8_t* octets = std::as_const(photo).Memory();
    AStream.insert(AStream.end(), octets, octets + photo.GetSize());
    ++nombre;
  }
  for (int i = 0; i < 4; ++i) AStream[static_cast<size_t>(i)] = static_cast<uint8_t>(nombre >> (8 * i));
}

void TServicePhoto::LireToutesPhotosEleveDeGroupe(uint32_t ANumeroGroupe, std::vector<uint8_t>& AStream) {
  LirePhotosDeRessource(ANumeroGroupe, AStream);
}

void TServicePhoto::LireToutesPhotosEleveDeClasse(uint32_t ANumeroClasse, std::vector<uint8_t>& AStream) {
  LirePhotosDeRessource(ANumeroClasse, AStream);
}

void TServicePhoto::FiltrerTableauRessourceAvecPhoto(const std::vector<uint32_t>& ANumerosEleves,
                                                     std::vector<uint8_t>& AResultat) {
  TXiFichierExterne& fichiers = *BaseZK()->XiFichierExterne;
  AResultat.clear();
  AResultat.reserve(ANumerosEleves.size());
  for (uint32_t n : ANumerosEleves) {
    const TypeEleve* eleve = Eleve(n);
    AResultat.push_back(eleve && eleve->NumeroPhoto != 0 && fichiers.ArticleExiste(eleve->NumeroPhoto) ? 1 : 0);
  }
}

}  // namespace korvo
