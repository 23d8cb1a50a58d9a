#include "planning/entites/ImplServiceZK_Eleve.h"

#include <algorithm>
#include <cctype>
#include <tuple>
#include <utility>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/CustomCodage.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ServiceZK_Authentifiant.h"
#include "planning/entites/ServiceZK_LettreEnvoyee.h"
#include "planning/entites/ServiceZK_NoteDEleve.h"
#include "planning/entites/ServiceZK_Photo.h"
#include "planning/entites/ServiceZK_SMSEnvoye.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_ModaliteAdmission.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_RelationEleveServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ServiceZK_Famille.h"
#include "planning/services/ServiceZK_RelationEleveResponsable.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"
#include "planning/stockage/I_ServicesStockageZK.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo {

namespace {

// A reference that is 0 (none) or an existing article of the table.
void VerifierReference(const TCustomXiAbstrait* ATable, uint32_t ANumero) {
  if (ANumero != 0 && !ATable->ArticleExiste(ANumero)) throw EExceptionArticleInexistant(ATable, ANumero);
}

// The service's proxy: the clean-up of memberships outside a period is held to the administrators' guard (refused
// without one), the other guarded methods to the modification guard.
class TProxyServiceEleve : public TProxyServiceGarde<IServiceEleve> {
  KORVO_CLASSE(TProxyServiceEleve, TProxyServiceGarde<IServiceEleve>)
 public:
  TProxyServiceEleve(int32_t AMasqueClients, TRef<TGardeAppelsDistants> AGarde,
                     TRef<TGardeAppelsDistants> AGardeAdministrateur)
      : TProxyServiceGarde<IServiceEleve>(nullptr, AMasqueClients, std::move(AGarde)),
        FGardeAdministrateur(std::move(AGardeAdministrateur)) {
    TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceEleve>();
    const TInfoMethodeServiceInvocable* m = info->GetInfoMethodeDeNom("SupprimerPromotionsAffecteesHorsDate");
    for (int32_t i = 0; i < info->GetNombreMethodes(); ++i)
      if (info->GetInfoMethodeDIndice(i) == m) FIndiceAdministrateur = i;
  }

 protected:
  void AvantAppelDistant(int32_t AMethode, TypeCadreAppel APile) override {
    if (AMethode != FIndiceAdministrateur) return TProxyServiceGarde<IServiceEleve>::AvantAppelDistant(AMethode, APile);
    if (!FGardeAdministrateur) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    FGardeAdministrateur->Verifier(nullptr);
  }

 private:
  TRef<TGardeAppelsDistants> FGardeAdministrateur;
  int32_t FIndiceAdministrateur = -1;
};

}  // namespace

TServiceEleve::TServiceEleve(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                             TRef<TGardeAppelsDistants> AGarde, TRef<TGardeAppelsDistants> AGardeAdministrateur)
    : TServiceZK(AListeProxies, ANetBase, ABaseZK),
      FGarde(std::move(AGarde)),
      FGardeAdministrateur(std::move(AGardeAdministrateur)) {}

void TServiceEleve::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceEleve>();
  TBaseXiZK& b = *BaseZK();
  // Every method's parameter of those names is an article of the table (arrays by their elements).
  const auto declarer = [&](std::initializer_list<std::string_view> AParametres, TXiClientServeur_* ATable) {
    DeclarerParametresNumeroArticleParNom(info.get(), AParametres, ATable);
  };
  declarer({"ANumeroEleve", "ATableauEleves", "ATableau"}, b.XiEleve);
  declarer({"ANumeroRessource", "ATableauRessources", "ATabPromosAAjouterSurAnnee", "ATabPromosASupprimerSurAnnee",
            "ATabPromosEntree", "ATabPromosSortie", "ANumeroRessourceOrigine", "ANumeroRessourceDest"},
           b.XiRessource);
  declarer({"ANumeroRelationRessourceEleve", "ATableauRelRessourcesEleves", "ATableauRelationsRessourceEleve"},
           b.XiRelationRessourceEleve);
  declarer({"ANumeroCivilite"}, b.XiCivilite);
  declarer({"ANumeroLieu", "ANumeroVille"}, b.XiLieu);
  declarer({"ANumeroPays"}, b.XiPays);
  declarer({"ANumeroProvince"}, b.XiProvince);
  declarer({"ANumeroModaliteAdmission", "ANumeroModalite"}, b.XiModaliteAdmission);
  declarer({"ANumeroCopieUtilisateur"}, b.XiCopieUtilisateur);
  declarer({"ANumeroPhoto"}, b.XiFichierExterne);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", b.XiEleve);
  DeclarerParametreNumeroArticle(info.get(), "InsererDansLaRessource", "ANumeroCree", b.XiRelationRessourceEleve);
  auto* proxy = korvo::Creer<TProxyServiceEleve>(MasqueClientsPlanning, FGarde, FGardeAdministrateur).release();
  AjouterProxy(proxy);
  // The operations that test no right of the user.
  if (FGarde)
    for (const char* m :
         {"RetirerDeLaRessource", "RetirerTableauDeLaRessource", "RetirerTableauDuTableauRessources",
          "SupprimerTousDesRessourcesTableau", "SupprimerToutesLesPromosDesEtudiantsTableau",
          "SupprimerToutesLesNotesInutilesDesEtudiantsTableau", "SupprimerTableauRelationsRessourceEleve"})
      proxy->Garder(m);
}

// ---- The shared steps ----

std::string TServiceEleve::LoginLibre(const std::string& ANom) {
  std::string base;
  for (char c : ANom)
    if (!std::isspace(static_cast<unsigned char>(c))) base += c;
  TXiAuthentifiant& xi = *BaseZK()->XiAuthentifiant;
  std::string login = base;
  for (uint32_t suffixe = 2; xi.ChercherParLogin(TypeLoginChiffre::De(login), GAut_Net, GConnex_Eleve) != 0; ++suffixe)
    login = base + std::to_string(suffixe);
  return login;
}

// ---- Creation ----

void TServiceEleve::Creer(const std::string& ANom, const std::string& APrenom, TDateTime ADate, bool ASexe,
                          uint32_t& ANumeroCree) {
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    VerifierDroit(DroitCreerEleves);
    TypeEleve e;
    b.XiEleve->InitialiserArticle(e);
    e.Nom = ANom;
    e.Prenom = APrenom;
    e.InfoNaissance.Date = ADate;
    e.InfoNaissance.Sexe = ASexe;
    const uint32_t n = b.XiEleve->CreerArticle(e);
    const uint32_t longueur = b.XiPublicationSurInternet->GetLongueurMotDePasse();
    TypeMotDePasseChiffre motDePasse;
    motDePasse.Affecter(TCustomCodage::GetRandomString(
        longueur == 0 ? 8 : static_cast<int32_t>(std::min<uint32_t>(longueur, 1000)), true, true, true));
    std::ignore = TServicesStockageZK::DeLaBase(&b).ServiceAuthentifiant().Creer(n, GConnex_Eleve, GAut_Net,
                                                                                 LoginLibre(ANom), motDePasse);
    ANumeroCree = n;
  });
}

// ---- Field setters ----

void TServiceEleve::ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { e.NumeroCivilite = ANumeroCivilite; });
}
TRef<IResultat> TServiceEleve::ModifierCiviliteTableau(const TTableau& ATableauEleves, uint32_t ANumeroCivilite,
                                                       TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { ModifierCivilite(n, ANumeroCivilite); });
}
void TServiceEleve::ModifierNom(uint32_t ANumeroEleve, const std::string& ANom) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { e.Nom = ANom; });
}
void TServiceEleve::ModifierNomJF(uint32_t ANumeroEleve, const std::string& ANom) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { e.NomJF = ANom; });
}
void TServiceEleve::ModifierPrenom(uint32_t ANumeroEleve, const std::string& APrenom) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { e.Prenom = APrenom; });
}

TRef<IResultat> TServiceEleve::ModifierNumeroNational(uint32_t ANumeroEleve, const std::string& ANumeroNational) {
  TXiEleve& xi = *BaseZK()->XiEleve;
  VerifierDroit(DroitModifierEleves);
  TypeEleve e;
  xi.LireArticleExistant(ANumeroEleve, e);
  if (e.NumeroNational == ANumeroNational) return nullptr;
  // Another student holding it: answered, nothing written. An empty number clears.
  if (!ANumeroNational.empty() && xi.ChercherParNumeroNational(ANumeroNational) != 0)
    return TRef<IResultat>(korvo::CreerRef<TResultatBaseModificationElementImpossible>());
  e.NumeroNational = ANumeroNational;
  xi.ModifierArticle(ANumeroEleve, e);
  return nullptr;
}

void TServiceEleve::ModifierDate(uint32_t ANumeroEleve, TDateTime ADate) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { e.InfoNaissance.Date = ADate; });
}
void TServiceEleve::ModifierLieu(uint32_t ANumeroEleve, uint32_t ANumeroLieu) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) {
    VerifierReference(BaseZK()->XiLieu, ANumeroLieu);
    e.InfoNaissance.NumeroLieu = ANumeroLieu;
  });
}
TRef<IResultat> TServiceEleve::ModifierLieuTableau(const TTableau& ATableauEleves, uint32_t ANumeroLieu,
                                                   TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { ModifierLieu(n, ANumeroLieu); });
}
void TServiceEleve::ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) {
    VerifierReference(BaseZK()->XiPays, ANumeroPays);
    e.InfoNaissance.Nationalite = ANumeroPays;
  });
}
TRef<IResultat> TServiceEleve::ModifierPaysTableau(const TTableau& ATableauEleves, uint32_t ANumeroPays,
                                                   TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { ModifierPays(n, ANumeroPays); });
}
void TServiceEleve::ModifierSexe(uint32_t ANumeroEleve, bool ASexe) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { e.InfoNaissance.Sexe = ASexe; });
}
TRef<IResultat> TServiceEleve::ModifierSexeTableau(const TTableau& ATableauEleves, bool ASexe,
                                                   TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { ModifierSexe(n, ASexe); });
}
void TServiceEleve::ModifierCursus(uint32_t ANumeroEleve, const std::string& ACursus) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { e.InfoAnnee.Cursus = ACursus; });
}
void TServiceEleve::ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { e.InfoAnnee.Redoublant = ARedoublant; });
}
TRef<IResultat> TServiceEleve::ModifierRedoublantTableau(const TTableau& ATableauEleves, bool ARedoublant,
                                                         TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { ModifierRedoublant(n, ARedoublant); });
}
void TServiceEleve::ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) {
    VerifierReference(BaseZK()->XiModaliteAdmission, ANumeroModaliteAdmission);
    e.InfoAnnee.NumeroModaliteAdmission = ANumeroModaliteAdmission;
  });
}
TRef<IResultat> TServiceEleve::ModifierModaliteAdmissionTableau(const TTableau& ATableauEleves,
                                                                uint32_t ANumeroModalite,
                                                                TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { ModifierModaliteAdmission(n, ANumeroModalite); });
}
void TServiceEleve::ModifierEmail(uint32_t ANumeroEleve, const std::string& AEmail) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { e.Email = AEmail; });
}
void TServiceEleve::ModifierAdresse1(uint32_t ANumeroEleve, const std::string& AAdresse1) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { e.Adresse.Adresse1 = AAdresse1; });
}
void TServiceEleve::ModifierAdresse2(uint32_t ANumeroEleve, const std::string& AAdresse2) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { e.Adresse.Adresse2 = AAdresse2; });
}
void TServiceEleve::ModifierAdresse3(uint32_t ANumeroEleve, const std::string& AAdresse3) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { e.Adresse.Adresse3 = AAdresse3; });
}
void TServiceEleve::ModifierAdresse4(uint32_t ANumeroEleve, const std::string& AAdresse4) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { e.Adresse.Adresse4 = AAdresse4; });
}
void TServiceEleve::ModifierCodePostal(uint32_t ANumeroEleve, const std::string& ACodePostal) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { e.Adresse.CodePostal = ACodePostal; });
}
void TServiceEleve::ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) {
    VerifierReference(BaseZK()->XiLieu, ANumeroVille);
    e.Adresse.Ville = ANumeroVille;
  });
}
TRef<IResultat> TServiceEleve::ModifierVilleTableau(const TTableau& ATableauEleves, uint32_t ANumeroVille,
                                                    TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { ModifierVille(n, ANumeroVille); });
}
void TServiceEleve::ModifierPaysAdresse(uint32_t ANumeroEleve, uint32_t ANumeroPays) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) {
    VerifierReference(BaseZK()->XiPays, ANumeroPays);
    e.Adresse.NumeroPays = ANumeroPays;
  });
}
void TServiceEleve::ModifierProvinceAdresse(uint32_t ANumeroEleve, uint32_t ANumeroProvince) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) {
    VerifierReference(BaseZK()->XiProvince, ANumeroProvince);
    e.Adresse.NumeroProvince = ANumeroProvince;
  });
}
void TServiceEleve::ModifierTelephoneFixe(uint32_t ANumeroEleve, const std::string& ATelephone) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { e.Telephone.Fixe = ATelephone; });
}
void TServiceEleve::ModifierTelephonePortable(uint32_t ANumeroEleve, const std::string& ATelephone) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { e.Telephone.Portable.Numero = ATelephone; });
}
void TServiceEleve::ModifierTelephonePortableIndicatif(uint32_t ANumeroEleve, const std::string& AIndicatif) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { e.Telephone.Portable.Indicatif = AIndicatif; });
}
TRef<IResultat> TServiceEleve::ModifierTelephonePortableIndicatifTableau(const TTableau& ATableauEleves,
                                                                         const std::string& AIndicatif,
                                                                         TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { ModifierTelephonePortableIndicatif(n, AIndicatif); });
}
void TServiceEleve::ModifierProprio(uint32_t ANumeroEleve, uint32_t ANumeroCopieUtilisateur) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { e.Proprietaire = ANumeroCopieUtilisateur; });
}
TRef<IResultat> TServiceEleve::ModifierProprioTableau(const TTableau& ATableauEleves, uint32_t ANumeroCopieUtilisateur,
                                                      TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { ModifierProprio(n, ANumeroCopieUtilisateur); });
}

TRef<IResultat> TServiceEleve::ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS) {
  TXiEleve& xi = *BaseZK()->XiEleve;
  VerifierDroit(DroitModifierEleves);
  TypeEleve e;
  xi.LireArticleExistant(ANumeroEleve, e);
  if (e.AvecReceptionSMS == AAvecReceptionSMS) return nullptr;
  if (AAvecReceptionSMS && e.Telephone.Portable.Numero.empty())
    return TRef<IResultat>(korvo::CreerRef<TResultatBaseSMSimpossibleSansNoTelephone>());
  e.AvecReceptionSMS = AAvecReceptionSMS;
  xi.ModifierArticle(ANumeroEleve, e);
  return nullptr;
}
TRef<IResultat> TServiceEleve::ModifierReceptionSMSTableau(const TTableau& ATableauEleves, bool AAvecReceptionSMS,
                                                           TypeOptionOperationTableau AOption) {
  // Each student's answer counts: a refusal is an error element.
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { return ModifierReceptionSMS(n, AAvecReceptionSMS); });
}
void TServiceEleve::ModifierDestinataireEnvoiInfo(uint32_t ANumeroEleve, bool ADestinataireEnvoiInfo) {
  ModifierEleve(
      ANumeroEleve, [&](TypeEleve& e) { e.DestinataireEnvoiInfo = ADestinataireEnvoiInfo; }, true);
}
TRef<IResultat> TServiceEleve::ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(const TTableau& ATableauEleves,
                                                                                   bool ADestinataireEnvoiInfo,
                                                                                   TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption,
                 [&](uint32_t n) { ModifierDestinataireEnvoiInfo(n, ADestinataireEnvoiInfo); });
}
void TServiceEleve::ModifierPublication(uint32_t ANumeroEleve, bool AEstPublie) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { e.EstPublie = AEstPublie; });
}
TRef<IResultat> TServiceEleve::ModifierPublicationTableau(const TTableau& ATableauEleves, bool AEstPublie,
                                                          TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { ModifierPublication(n, AEstPublie); });
}

void TServiceEleve::AffecterPhoto(uint32_t ANumeroEleve, uint32_t ANumeroPhoto) {
  TBaseXiZK& b = *BaseZK();
  VerifierDroit(DroitModifierEleves);
  VerifierModificationAutorisee(b.XiEleve, ANumeroEleve);
  VerifierReference(b.XiFichierExterne, ANumeroPhoto);
  TypeEleve e;
  b.XiEleve->LireArticleExistant(ANumeroEleve, e);
  e.NumeroPhoto = ANumeroPhoto;
  b.XiEleve->ModifierArticle(ANumeroEleve, e);
}

// ---- Deletion ----

void TServiceEleve::Supprimer(uint32_t ANumeroEleve) {
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    VerifierDroit(DroitSupprimerEleves);
    TypeEleve eleve;
    b.XiEleve->LireArticleExistant(ANumeroEleve, eleve);
    // Memberships of classes, TDs and options, through the removal that also clears what depends on them.
    TXiRelationRessourceEleve& relations = *b.XiRelationRessourceEleve;
    for (uint32_t ressource : relations.ListeToutesRessourcesDeEleve(ANumeroEleve)) {
      TypeRessource r;
      b.XiRessource->LireArticleExistant(ressource, r);
      bool retirer = false;
      for (uint32_t rel : relations.ChercherParNumeroEleveEtNumeroRessource(ANumeroEleve, ressource)) {
        const TypeGenreRessource genre = relations.Contenu(rel)->GenreRessource;
        if (r.Genre == TypeGenreRessource::Classe)
          retirer |= genre == TypeGenreRessource::Classe;
        else if (r.Genre == TD || r.Genre == Option)
          retirer |= genre == TD || genre == Option;
      }
      if (retirer) std::ignore = RetirerDeLaRessource(ANumeroEleve, ressource, true, OOT_AnnulerSiErreur);
    }
    // The memberships of other genres (groups) the same way: left, they would forbid the student's deletion.
    for (uint32_t ressource : relations.ListeToutesRessourcesDeEleve(ANumeroEleve))
      std::ignore = RetirerDeLaRessource(ANumeroEleve, ressource, true, OOT_AnnulerSiErreur);
    std::ignore = ServiceFamille(b)->EnleverSousFamillesAElementDuGenre(GF_Eleves, ANumeroEleve, OOT_AnnulerSiErreur);
    TRef<IServiceAuthentifiant> authentifiants = ServiceAuthentifiant(b);
    for (uint32_t c : b.XiAuthentifiant->ChercherParNumeroIndividuEtGenreConnexion(ANumeroEleve, GConnex_Eleve))
      authentifiants->Supprimer(c);
    ServiceLettreEnvoyee(b)->GererSuppressionCibleOuDestinataire(GI_Etudiant, ANumeroEleve);
    ServiceSMSEnvoye(b)->GererSuppressionCibleOuDestinataire(GI_Etudiant, ANumeroEleve);
    std::ignore =
        ServiceAbsenceEleve(b)->SupprimerTableau(b.XiAbsenceEleve->ChercherParEleve(ANumeroEleve), OOT_AnnulerSiErreur);
    std::ignore = ServiceRelationEleveResponsable(b)->SupprimerTableau(
        b.XiRelationEleveResponsable->ChercherParNumeroEleve(ANumeroEleve), OOT_AnnulerSiErreur);
    if (eleve.NumeroPhoto != 0) ServicePhoto(b)->SupprimerPhotoEleve(ANumeroEleve);
    TRef<IServiceNoteDEleve> notes = ServiceNoteDEleve(b);
    for (uint32_t note : b.XiNoteDEleve->ChercherParNumeroEleve(ANumeroEleve)) notes->Supprimer(note, true);
    std::ignore = ServiceAppreciation(b)->SupprimerTableau(b.XiAppreciation->ChercherParNumeroEleve(ANumeroEleve),
                                                           OOT_AnnulerSiErreur);
    for (uint32_t rel : b.XiRelationEleveServiceNotation->ChercherParNumeroEleve(ANumeroEleve))
      b.XiRelationEleveServiceNotation->Supprimer(rel);
    // Refused by the table while anything still names the student.
    b.XiEleve->Supprimer(ANumeroEleve);
  });
}

TRef<IResultat> TServiceEleve::SupprimerTableau(const TTableau& ATableauEleves, TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiEleve, ATableauEleves, AOption, [&](uint32_t n) { Supprimer(n); });
}

TRef<IResultat> TServiceEleve::SupprimerTous(TypeOptionOperationTableau AOption) {
  // In the order of the names.
  TXiEleve& xi = *BaseZK()->XiEleve;
  TTableau eleves;
  const int32_t nombre = static_cast<int32_t>(xi.Nombre());
  for (int32_t rang = 1; rang <= nombre; ++rang) eleves.push_back(xi.IndexNomPrenomNaissance->NumeroDeRang(rang));
  return SupprimerTableau(eleves, AOption);
}

}  // namespace korvo
