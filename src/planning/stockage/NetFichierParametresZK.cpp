#include "planning/stockage/NetFichierParametresZK.h"

#include <vector>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_DemiPension.h"
#include "planning/schema/ParametresZK_ImportSQL.h"
#include "planning/schema/ParametresZK_LibelleSequence.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/stockage/GestionConversionGrilleHoraire.h"
#include "planning/stockage/NetBaseZK.h"
#include "planning/stockage/NetParametresZK.h"

namespace korvo {

namespace {

void Sauter(IFormatter* f, int32_t octets) {
  std::vector<uint8_t> tampon(static_cast<size_t>(octets));
  if (f->LireBuffer(tampon.data(), octets) != octets)
    LeverErreurNet<EExceptionLectureFichier>(LireChaine(FichierNetBase_RS_ErreurLectureDonnees));
}

// Keeps the base in state 0 (changes record no command) for the time of a reading or a writing.
class TEtatSansCommandes {
 public:
  explicit TEtatSansCommandes(TNetBase* base) : FBase(base), FEntre(!base->EstDansEtat(ENB_SansCommandes0)) {
    if (FEntre) FBase->EntrerEtat(ENB_SansCommandes0);
  }
  ~TEtatSansCommandes() {
    if (FEntre) FBase->SortirEtat(ENB_SansCommandes0);
  }
  TEtatSansCommandes(const TEtatSansCommandes&) = delete;
  TEtatSansCommandes& operator=(const TEtatSansCommandes&) = delete;

 private:
  TNetBase* FBase;
  bool FEntre;
};

}  // namespace

void RemplirInfosKorvo(TypeInfosKorvo& infos, uint32_t codeEdition) {
  infos = TypeInfosKorvo();
  const uint32_t edition = codeEdition & 0x7F;
  if (edition > 7) return;
  static constexpr const char* kPays[8] = {"France",     "Belgique", "Suisse",  "Canada",
                                           "Luxembourg", "Maroc",    "Tunisie", "International"};
  infos.Nom = "Zekora";
  infos.Adresse1 = "Service clients Zekora";
  infos.Adresse2 = kPays[edition];
  infos.SiteWEB = "https://www.zekora.example";
  infos.Telephone = "+33 0 00 00 00 00";
  infos.Fax = "+33 0 00 00 00 01";
  infos.FaxCode = "33";
  for (size_t i = 0; i < infos.AdresseMailSAV.size(); ++i)
    infos.AdresseMailSAV[i] = "support" + std::to_string(i) + "@zekora.example";
}

TNetFichierParametresZK::TNetFichierParametresZK(TNetBaseZK* base, uint32_t codeEdition)
    : TFichierNetBase(base, ".zek"), FBaseZK(base), FCodeEdition(codeEdition) {}

TRef<IResultat> TNetFichierParametresZK::LireParametres(TNetFormatter* formateur, int32_t) {
  LireCorps(formateur);
  return nullptr;
}

TRef<IResultat> TNetFichierParametresZK::EcrireParametres(TNetFormatter* formateur) {
  EcrireCorps(formateur);
  return nullptr;
}

void TNetFichierParametresZK::LireCorps(IFormatter* f) {
  ControlerVersionUlterieure();
  TEtatSansCommandes etat(FBaseZK);
  LireParametresSelonVersion(f);
}

void TNetFichierParametresZK::ControlerVersionUlterieure() {
  TRef<IInformationApplication> information = GetInformationApplication();
  if (!information) return;
  const TypeVersion a = information->GetVersion();
  const TypeVersion b = FBaseZK->GetVersionLue();
  if (TypeVersion::Comparer(TypeVersion::Create(b, 3), TypeVersion::Create(a, 3)) <= 0) return;
  // A later build of the same major and minor version may still be opened (read-only) by the caller.
  const bool memeVersion = TypeVersion::Comparer(TypeVersion::Create(b, 2), TypeVersion::Create(a, 2)) == 0;
  TypeInfosKorvo infos;
  RemplirInfosKorvo(infos, FCodeEdition);
  throw EExceptionAbandonLectureVersionUlterieure(
      CreerErreur(Format(NetFichierParametresZK_RS_VersionUlterieure, {b.EnChaine(), a.EnChaine()})), b, memeVersion,
      infos.SiteWEB);
}

void TNetFichierParametresZK::LireParametresSelonVersion(IFormatter* f) {
  TBaseXiZK* xi = FBaseZK->GetBaseXiZK();
  const TypeVersion v = FBaseZK->GetVersion();
  auto inf = [&](std::initializer_list<uint8_t> seuil) { return VersionInferieure(v, seuil); };
  auto inf3 = [&](std::initializer_list<uint8_t> seuil) { return VersionInferieure(v, seuil, 3); };
  auto bloc = [&](std::string_view nom) { FBaseZK->NetParametres(nom)->Lire(f); };
  auto sauvegarde = [&](std::string_view nom) {
    static_cast<TNetParametresSauvegarde*>(FBaseZK->NetParametres(nom))->LireAncienFormat(f);
  };

  if (inf({11})) Sauter(f, 24);
  bloc("TPS");
  bloc("DP");
  if (TGestionConversionGrilleHoraire* conversion = TGestionConversionGrilleHoraire::DeLaBase(xi)) {
    conversion->AffecterDonneesLues();
    conversion->AffecterDonneesChoisies();
    xi->ParametresDemiPension->ConvertirPlacesParHeure(conversion->PlacesParHeureAConvertir(),
                                                       xi->ParametresTemps->PlacesParHeure());
  }
  bloc("LIBH");
  if (!inf3({11, 0, 0}))
    bloc("LIBS");
  else
    xi->ParametresLibelleSequence->Reinitialiser();
  bloc("SIT");
  bloc("STPR");
  bloc("CFG");
  if (inf({11})) {
    std::string inutilise;
    if (f->LireString(inutilise) < 0)
      LeverErreurNet<EExceptionLectureFichier>(LireChaine(FichierNetBase_RS_ErreurLectureDonnees));
    bloc("PRMEXPTAVIRON");
    TNetParametresBase::VerifierCanary(f);
    sauvegarde("PRMSAUV");
    TNetParametresBase::VerifierCanary(f);
    bloc("PRMARCHV");
    TNetParametresBase::VerifierCanary(f);
    bloc("PRMEXPTXT");
    bloc("PRMIMPTXT");
    bloc("PRMEXPICAL");
    sauvegarde("PRMSAUVMONO");
    bloc("PRMEXPSQL");
  } else {
    for (std::string_view nom :
         {"PRMARCHV", "PRMSAUV", "PRMSAUVMONO", "PRMEXPICAL", "PRMEXPTAVIRON", "PRMEXPSQL", "PRMEXPTXT", "PRMIMPTXT"})
      bloc(nom);
  }
  if (!inf({11, 0, 1}))
    bloc("PRMIMPSQL");
  else
    xi->ParametresImportSQL->Reinitialiser();
  TNetParametresBase::VerifierCanary(f);
  if (inf({9, 0, 0})) {
    Sauter(f, 8 + 8 + 2 + 2);
    TNetParametresBase::VerifierCanary(f);
  }
  if (inf({10, 0, 1})) {
    TNetParametresEtablissementEntete etab(FBaseZK, xi, FBaseZK->GetServiceEntete());
    etab.Lire(f);
    FBaseZK->EnteteEtablissementLue(etab.EnteteLue());
  }
  if (!inf3({9, 0, 0})) bloc("ModifTraduction");
  if (!inf3({10, 0, 0})) bloc("INDISPO");
  static_cast<TNetParametresIndispoParDefaut*>(FBaseZK->NetParametres("INDISPO"))->ApresLecture();
  if (!inf3({10, 0, 0})) bloc("PROPRIETES");
  if (!inf3({11, 0, 0})) bloc("Notation");
  if (inf({11})) Sauter(f, 4 + 4);
}

void TNetFichierParametresZK::EcrireCorps(IFormatter* f) {
  for (std::string_view nom : {"TPS", "DP", "LIBH", "LIBS", "SIT", "STPR", "CFG", "PRMARCHV", "PRMSAUV", "PRMSAUVMONO",
                               "PRMEXPICAL", "PRMEXPTAVIRON", "PRMEXPSQL", "PRMEXPTXT", "PRMIMPTXT", "PRMIMPSQL"})
    FBaseZK->NetParametres(nom)->Ecrire(f);
  TNetParametresBase::EcrireCanary(f);
  for (std::string_view nom : {"ModifTraduction", "INDISPO", "PROPRIETES", "Notation"})
    FBaseZK->NetParametres(nom)->Ecrire(f);
}

}  // namespace korvo
