#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapper.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/CommutateurService.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Registre.h"
#include "Librairies/LibrairiesKorvo/Reglages/EncodageSetOf.h"
#include "Librairies/LibrairiesKorvo/Reglages/SauvegardeurXML.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "platform/Dossiers.h"
#include "platform/JournalSysteme.h"

namespace korvo {

namespace {

constexpr const char* NomsTypes[] = {"Integer", "Cardinal",   "Int64", "Extended", "STRING",
                                     "Boolean", "Proprietes", "Set",   "Blob",     "TDateTime"};

// A regular file (links not followed) owned by root or by the program's user, writable by its owner only.
bool FichierSur(const std::string& AFichier) {
  struct stat etat {};
  if (::lstat(AFichier.c_str(), &etat) != 0) return false;
  if (!S_ISREG(etat.st_mode)) return false;
  if (etat.st_uid != 0 && etat.st_uid != ::geteuid()) return false;
  return (etat.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool& OptionsSansAffichage() {
  static bool sansAffichage = false;
  return sansAffichage;
}

bool OptionsDeveloppeurAutorisees() {
  TRegistre registre;
  return registre.LireClef(CleRegistreUsageInterne, ValeurOptionsDeveloppeur) == "1";
}

std::string NomEnum(const TAutreInfo* AInfo, int64_t AValeur, bool& ATrouve) {
  ATrouve = false;
  if (!AInfo) return {};
  const int64_t position = AValeur - AInfo->MinEnum;
  if (position < 0 || position >= static_cast<int64_t>(AInfo->ListeEnum.size())) return {};
  ATrouve = true;
  return AInfo->ListeEnum[static_cast<size_t>(position)];
}

std::string TexteValeur(const TypeValeurProp& v, const TAutreInfo* info) {
  bool trouve = false;
  switch (v.TypeProp) {
    case tvInteger: {
      std::string nom = NomEnum(info, v.VInteger, trouve);
      return trouve ? nom : std::to_string(v.VInteger);
    }
    case tvCardinal:
      return std::to_string(v.VCardinal);
    case tvInt64:
      return std::to_string(v.VInt64);
    case tvExtended:
      return TSauvegardeurXML::ReelEnTexte(v.VExtended);
    case tvString:
      return v.VString;
    case tvBoolean:
      return v.VBoolean ? "TRUE" : "FALSE";
    case tvProprietes:
      return "...";
    case tvSet: {
      if (!info || info->ListeEnum.empty()) {
        std::string t;
        TEncodageSetOf::EncoderSetOfEnCHaine(t, v.VSet);
        return t;
      }
      std::string t = "[";
      bool premier = true;
      for (int e = 0; e < 256; ++e) {
        if (!v.VSet.Contient(static_cast<uint8_t>(e))) continue;
        if (!premier) t += ", ";
        premier = false;
        std::string nom = NomEnum(info, e, trouve);
        t += trouve ? nom : std::to_string(e);
      }
      return t + "]";
    }
    case tvBlob:
      return "Blob";
    case tvTDateTime:
      return TMethodesConversionChaine::TDateTimeToString(v.VTDateTime, false);
  }
  return {};
}

}  // namespace

void SetOptionsSansAffichage(bool ASansAffichage) { OptionsSansAffichage() = ASansAffichage; }

TOptionsWrapper::TOptionsWrapper()
    : FValeurOptions(std::make_unique<TProprietes>()), FValeursParDefaut(std::make_unique<TProprietes>()) {}

TOptionsWrapper::~TOptionsWrapper() = default;

void TOptionsWrapper::Enregistrer(std::string_view APathProp, std::string_view ADescr, const TInfoTypeEnum* AInfo) {
  auto info = std::make_unique<TAutreInfo>();
  info->Description = std::string(ADescr);
  if (AInfo) {
    info->StrDuType = AInfo->Nom;
    info->MinEnum = AInfo->Min;
    info->ListeEnum = AInfo->Noms;
  }
  FAutresInfos.emplace_back(std::string(APathProp), std::move(info));
}

const TAutreInfo* TOptionsWrapper::AutreInfo(std::string_view APathProp) const {
  for (const auto& [chemin, info] : FAutresInfos)
    if (chemin == APathProp) return info.get();
  return nullptr;
}

template <class T>
void TOptionsWrapper::BindValeur(std::string_view APathProp, T& AVal, const T& AValDef, std::string_view ADescr,
                                 TypeModeLiaison AMode) {
  if (AMode == TypeModeLiaison::mlInitWrapper) {
    FValeurOptions->Ajouter(APathProp, TypeValeurProp(AVal));
    FValeursParDefaut->Ajouter(APathProp, TypeValeurProp(AValDef));
    Enregistrer(APathProp, ADescr, nullptr);
  } else if (FValeurOptions->ProprieteExiste(APathProp)) {
    AVal = static_cast<T>(FValeurOptions->GetAvecException(APathProp));
  }
}

void TOptionsWrapper::Bind(std::string_view p, int32_t& v, int32_t d, std::string_view t, TypeModeLiaison m) {
  BindValeur(p, v, d, t, m);
}
void TOptionsWrapper::Bind(std::string_view p, uint32_t& v, uint32_t d, std::string_view t, TypeModeLiaison m) {
  BindValeur(p, v, d, t, m);
}
void TOptionsWrapper::Bind(std::string_view p, int64_t& v, int64_t d, std::string_view t, TypeModeLiaison m) {
  BindValeur(p, v, d, t, m);
}
void TOptionsWrapper::Bind(std::string_view p, long double& v, long double d, std::string_view t, TypeModeLiaison m) {
  BindValeur(p, v, d, t, m);
}
void TOptionsWrapper::Bind(std::string_view p, TDateTime& v, TDateTime d, std::string_view t, TypeModeLiaison m) {
  BindValeur(p, v, d, t, m);
}
void TOptionsWrapper::Bind(std::string_view p, std::string& v, const std::string& d, std::string_view t,
                           TypeModeLiaison m) {
  BindValeur(p, v, d, t, m);
}
void TOptionsWrapper::Bind(std::string_view p, bool& v, bool d, std::string_view t, TypeModeLiaison m) {
  BindValeur(p, v, d, t, m);
}

void TOptionsWrapper::Bind(std::string_view p, TProprietes& v, const TProprietes& d, std::string_view t,
                           TypeModeLiaison m) {
  if (m == TypeModeLiaison::mlInitWrapper) {
    FValeurOptions->Ajouter(p, TypeValeurProp(v.CreerCopie()));
    FValeursParDefaut->Ajouter(p, TypeValeurProp(d.CreerCopie()));
    Enregistrer(p, t, nullptr);
  } else if (FValeurOptions->ProprieteExiste(p)) {
    FValeurOptions->Lier(p, v, TypeSensLiaison::sLire);
  }
}

void TOptionsWrapper::BindEnum(std::string_view p, uint8_t& v, uint8_t d, std::string_view t, const TInfoTypeEnum* info,
                               TypeModeLiaison m) {
  if (m == TypeModeLiaison::mlInitWrapper) {
    FValeurOptions->Ajouter(p, static_cast<int32_t>(v));
    FValeursParDefaut->Ajouter(p, static_cast<int32_t>(d));
    Enregistrer(p, t, info);
  } else if (FValeurOptions->ProprieteExiste(p)) {
    v = static_cast<uint8_t>(FValeurOptions->GetAvecException(p));
  }
}

void TOptionsWrapper::BindSet(std::string_view p, TypeSetOfByte& v, int32_t taille, const TypeSetOfByte& d,
                              std::string_view t, TypeModeLiaison m, const TInfoTypeEnum* info) {
  if (m == TypeModeLiaison::mlInitWrapper) {
    FValeurOptions->AjouterSet(p, v, taille);
    FValeursParDefaut->AjouterSet(p, d, taille);
    Enregistrer(p, t, info);
  } else {
    FValeurOptions->GetSet(p, v, taille);
  }
}

void TOptionsWrapper::AddSubTree(std::string_view ANomClef) {
  for (TProprietes* arbre : {FValeurOptions.get(), FValeursParDefaut.get()})
    if (!arbre->ProprieteExiste(ANomClef)) arbre->Ajouter(ANomClef, TypeValeurProp(std::make_unique<TProprietes>()));
}

void TOptionsWrapper::Vider() {
  FValeurOptions->Vider();
  FValeursParDefaut->Vider();
  FAutresInfos.clear();
}

void TOptionsWrapper::Initialiser() {
  Vider();
  BindOptions(TypeModeLiaison::mlInitWrapper);
}

void TOptionsWrapper::Valider() { BindOptions(TypeModeLiaison::mlValidWrapper); }

TProprietes::TypeCoupleEnumere TOptionsWrapper::OptionNumero(int32_t ANumero) const {
  std::vector<TProprietes::TypeCoupleEnumere> feuilles = FValeurOptions->Feuilles();
  if (ANumero < 0 || ANumero >= static_cast<int32_t>(feuilles.size()))
    throw EExceptionProprieteInexistante(Format(Proprietes_RS_IndexHorsLimites, {ANumero}));
  return std::move(feuilles[static_cast<size_t>(ANumero)]);
}

int32_t TOptionsWrapper::GetNbOptions() const { return static_cast<int32_t>(FValeurOptions->Feuilles().size()); }

std::string TOptionsWrapper::GetStrIdentifiant(int32_t ANumero) const { return OptionNumero(ANumero).PathProp; }

std::string TOptionsWrapper::GetStrDescription(int32_t ANumero) const {
  const TAutreInfo* info = AutreInfo(OptionNumero(ANumero).PathProp);
  return info ? info->Description : std::string();
}

bool TOptionsWrapper::GetEstValeurParDefaut(int32_t ANumero) const {
  const TProprietes::TypeCoupleEnumere option = OptionNumero(ANumero);
  return option.ValeurProp == FValeursParDefaut->GetAvecException(option.PathProp);
}

std::string TOptionsWrapper::GetStrType(int32_t ANumero) const {
  const TProprietes::TypeCoupleEnumere option = OptionNumero(ANumero);
  const TAutreInfo* info = AutreInfo(option.PathProp);
  if (info && !info->StrDuType.empty()) return info->StrDuType;
  return NomsTypes[option.ValeurProp.TypeProp];
}

std::string TOptionsWrapper::GetStrValeur(int32_t ANumero) const {
  const TProprietes::TypeCoupleEnumere option = OptionNumero(ANumero);
  return TexteValeur(option.ValeurProp, AutreInfo(option.PathProp));
}

bool TOptionsWrapper::EditerOptionNumero(int32_t ANumero, TObjet* AParent) {
  const TProprietes::TypeCoupleEnumere option = OptionNumero(ANumero);
  if (option.ValeurProp.TypeProp == tvBoolean) {
    FValeurOptions->Affecter(option.PathProp, !option.ValeurProp.VBoolean);
    return true;
  }
  if (!FOptionSaisiesDiverses) return true;
  const TAutreInfo* info = AutreInfo(option.PathProp);
  TypeValeurProp valeur = option.ValeurProp;
  const std::string titre = Format(OptionsWrapper_RS_ModificationDe, {option.PathProp, GetStrType(ANumero)});
  if (FOptionSaisiesDiverses->SaisirOption(valeur, titre, info ? info->MinEnum : 0,
                                           info ? info->ListeEnum : std::vector<std::string>{}, AParent))
    FValeurOptions->Affecter(option.PathProp, valeur);
  return true;
}

bool TOptionsWrapper::AffecterValeurParDefautAOptionNumero(int32_t ANumero) {
  const std::string chemin = OptionNumero(ANumero).PathProp;
  FValeurOptions->Affecter(chemin, FValeursParDefaut->GetAvecException(chemin));
  return true;
}

std::string TOptionsWrapper::FichierSauvegarde() const {
  return (plateforme::DossierConfigurationMachine() / (FNomOptions + SuffixeFichierOptions + ExtensionFichierOptions))
      .string();
}

void TOptionsWrapper::ToFile() {
  try {
    TDocumentXml document;
    document.SetRacine(document.CreerElement("Options"));
    TSauvegardeurXML::EcrireXML(*FValeurOptions, document.Racine());
    const std::filesystem::path fichier = FichierSauvegarde();
    std::error_code ec;
    std::filesystem::create_directories(fichier.parent_path(), ec);
    document.Sauver(fichier.string());
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Application", Format(OptionsWrapper_RS_OptionsNonEnregistrees, {NomClasse()}));
  }
}

void TOptionsWrapper::DeleteFile() { TFile::Delete(FichierSauvegarde()); }

std::vector<TProprietes::TypeCoupleEnumere> TOptionsWrapper::ValeursDesVariables() {
  Initialiser();
  return FValeurOptions->Feuilles();
}

std::vector<std::string> TOptionsWrapper::FromFile() {
  const std::string fichier = FichierSauvegarde();
  if (!TFile::Exists(fichier)) return {};
  const std::string ignore = Format(OptionsWrapper_RS_FichierOptionsIgnore, {fichier});
  if (!FichierSur(fichier)) {
    JournaliserEchec("Application", ignore, LireChaine(OptionsWrapper_RS_FichierNonSur), TGraviteEchec::Avertissement);
    return {};
  }
  // Unattended, nobody can answer the question: the machine's setting decides.
  const bool service = CommutateurService();
  const bool sansQuestion = service || OptionsSansAffichage();
  if (sansQuestion && !OptionsDeveloppeurAutorisees()) {
    JournaliserEchec("Application", ignore,
                     LireChaine(service ? OptionsWrapper_RS_OptionsDeveloppeurNonAutorisees
                                        : OptionsWrapper_RS_OptionsDeveloppeurNonAutoriseesSansAffichage),
                     TGraviteEchec::Avertissement);
    return {};
  }
  if (!sansQuestion && AfficherMessageSimple(true, Format(OptionsWrapper_RS_LireFichierRelease, {NomClasse()}), "",
                                             GenreMessageConfirmation, BoutonOui | BoutonNon) != mrYes)
    return {};
  // The variables as they are, to tell the changes and to put them back when the file is refused.
  Initialiser();
  std::unique_ptr<TProprietes> avant = FValeurOptions->CreerCopie();
  try {
    std::unique_ptr<TDocumentXml> document = TDocumentXml::ChargerFichier(fichier);
    if (!document || !document->Racine()) throw EXmlErreur("Options");
    TSauvegardeurXML::LireXML(*FValeurOptions, document->Racine());
    for (const TProprietes::TypeCoupleEnumere& option : FValeurOptions->Feuilles()) {
      if (!OptionReserveeAuProgramme(option.PathProp)) continue;
      if (avant->ProprieteExiste(option.PathProp) && option.ValeurProp == avant->GetAvecException(option.PathProp))
        continue;
      JournaliserEchec("Application", Format(OptionsWrapper_RS_OptionNonLueDuFichier, {option.PathProp, fichier}),
                       LireChaine(OptionsWrapper_RS_OptionReserveeSecurite), TGraviteEchec::Avertissement);
      FValeurOptions->Affecter(option.PathProp, avant->GetAvecException(option.PathProp));
    }
    Valider();
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Application", Format(OptionsWrapper_RS_FichierOptionsRefuse, {fichier}),
                                 TGraviteEchec::Avertissement);
    try {
      FValeurOptions = std::move(avant);
      Valider();
    } catch (const std::exception&) {
      JournaliserExceptionCourante("Application", Format(OptionsWrapper_RS_OptionsNonRestaurees, {NomClasse()}));
    }
    TFile::Delete(fichier);
    return {};
  }
  std::vector<std::string> changements;
  for (const TProprietes::TypeCoupleEnumere& option : ValeursDesVariables()) {
    if (avant->ProprieteExiste(option.PathProp) && option.ValeurProp == avant->GetAvecException(option.PathProp))
      continue;
    changements.push_back(option.PathProp + " = " + TexteValeur(option.ValeurProp, AutreInfo(option.PathProp)));
  }
  return changements;
}

std::vector<std::string> TOptionsWrapper::ChargerEtJournaliser() noexcept {
  std::vector<std::string> changements;
  std::string fichier;
  try {
    fichier = FichierSauvegarde();
    changements = FromFile();
  } catch (...) {
    return {};
  }
  if (changements.empty()) return changements;
  // Diagnostics never raise.
  try {
    std::string detail;
    for (const std::string& c : changements) detail += (detail.empty() ? "" : "; ") + c;
    const std::string infos = Format(OptionsWrapper_RS_OptionsModifieesParFichier, {fichier});
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Avertissement, infos + " : " + detail);
    if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->EcrireEvenement("Application", LireChaine(I_JournalEvenements_RS_PrioriteWarning), infos, detail, 1);
  } catch (const std::exception& e) {
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Avertissement, e.what());
  }
  return changements;
}

}  // namespace korvo
