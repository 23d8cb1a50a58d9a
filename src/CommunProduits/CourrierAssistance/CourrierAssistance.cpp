#include "CommunProduits/CourrierAssistance/CourrierAssistance.h"

#include <system_error>

#include "CommunProduits/SMTP/ClientSmtp.h"
#include "CommunProduits/SMTP/CourrierHtml.h"
#include "CommunProduits/SMTP/EnvoiCourriersHtml.h"
#include "CommunProduits/SMTP/StockageParametresSmtp.h"
#include "Librairies/LibrairiesKorvo/AttenteRetourAsynchrone.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/FairePatienter.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Textes/TraductionTextes.h"
#include "platform/FichiersTemporaires.h"
#include "platform/RegistrePlateforme.h"
#include "serialisation/Erreur.h"

namespace korvo {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr int32_t kLongueurLigneMail = 998;

std::string SansBlancs(std::string_view texte) {
  std::string r;
  for (char c : texte)
    if (c != ' ') r += c;
  return r;
}

TSourceCaptureEcran& SourceCapture() {
  static TSourceCaptureEcran source = nullptr;
  return source;
}

void Montrer(const std::string& AMessage, uint8_t AGenre) {
  AfficherMessageSimple(true, AMessage, LireChaine(CourrierAssistance_RS_TitreEnvoi), AGenre, BoutonFermer);
}

}  // namespace

void DefinirSourceCaptureEcran(TSourceCaptureEcran ASource) { SourceCapture() = ASource; }

std::string AdresseAssistance() {
  std::string valeur;
  if (plateforme::LireValeurRegistre(plateforme::TRacineRegistre::UtilisateurCourant,
                                     std::string_view(kCleAssistance).substr(1), "AdresseAssistance",
                                     valeur) == plateforme::TResultatRegistre::Ok &&
      !Rogner(valeur).empty())
    return Rogner(valeur);
  return kAdresseAssistanceParDefaut;
}

std::string TexteVersionAssistance(const TypeVersion& AVersion) {
  std::vector<uint8_t> n = AVersion.Numeros;
  if (n.size() > 4) n.resize(4);
  if (n.empty()) return {};
  std::string r = " ";
  if (n[0] > 3) {
    r += std::to_string(n[0] + 2002) + " - ";
    for (size_t i = 1; i < n.size(); ++i) r += (i > 1 ? "." : "") + std::to_string(n[i]);
  } else {
    for (size_t i = 0; i < n.size(); ++i) r += (i > 0 ? "." : "") + std::to_string(n[i]);
  }
  return r;
}

TCourrierAssistance::TCourrierAssistance() {
  FRepertoireTemp = plateforme::DossierTemporairePrive() / "SAV";
  std::error_code e;
  std::filesystem::remove_all(FRepertoireTemp, e);
  std::filesystem::create_directories(FRepertoireTemp, e);
  if (e) throw EInOutError(e.message());
  std::filesystem::permissions(FRepertoireTemp, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace, e);
}

TCourrierAssistance::~TCourrierAssistance() {
  std::error_code e;
  std::filesystem::remove_all(FRepertoireTemp, e);
}

std::string TCourrierAssistance::GetVersionLogiciel() const { return TexteVersionAssistance(FVersionLogiciel); }
std::string TCourrierAssistance::GetVersionBase() const { return TexteVersionAssistance(FVersionBase); }
std::string TCourrierAssistance::GetNomApplication() const { return Rogner(FVersionLogiciel.NomApplication); }

void TCourrierAssistance::Init() {
  FInformationClient = {};
  FVersionBase = {};
  FVersionLogiciel = {};
  FAvecVersionBase = false;
  FAvecBase = true;
  FNomBase.clear();
  FNomFichierZip.clear();
  FDescription.clear();
  FNomEtablissement.clear();
  FNomExpediteur.clear();
  FTelephone.clear();
  FTelephoneDirect = true;
  FNomContact.clear();
  FEMailContact.clear();
  FCaptureEcran.clear();
  if (const TSourceCaptureEcran source = SourceCapture()) FCaptureEcran = source();
  FInclureCaptureEcran = false;
}

bool TCourrierAssistance::VerificationExistenceBase(const std::string& ANomBase) {
  if (ANomBase.empty()) return false;
  std::error_code e;
  return std::filesystem::is_regular_file(ANomBase, e);
}

TCourrierAssistance::TypeErreurConformiteInfos TCourrierAssistance::VerificationConformiteInfos() const {
  if (!FNomBase.empty() && !VerificationExistenceBase(FNomBase)) return TECIBase;
  bool description = false;
  for (const std::string& l : FDescription) description = description || !l.empty();
  if (!description) return TECIDescription;
  if (FNomExpediteur.empty()) return TECINomExpediteur;
  if (FTelephone.empty()) return TECITelephone;
  if (FEMailContact.empty()) return TECIEmail;
  return TECIAucun;
}

std::string TCourrierAssistance::FormatageTelephonePourAffichage(const std::string& ATelephone) {
  std::string s = ATelephone;
  if (s.size() < 12) s.append(12 - s.size(), ' ');
  return s == std::string(12, ' ') ? std::string() : s;
}

std::string TCourrierAssistance::TelephonePourCourrier() const {
  const std::string chiffres = Rogner(FTelephone);
  std::string r;
  for (size_t i = 0; i < chiffres.size(); ++i) {
    r += chiffres[i];
    if (i % 2 == 1) r += ' ';
  }
  return r;
}

void TCourrierAssistance::SetTelephone(const std::string& ATelephone) { FTelephone = SansBlancs(ATelephone); }

bool TCourrierAssistance::TestConnectionInternet() {
  try {
    TypeParametresSmtp parametres;
    ObtenirParametresSmtp(parametres);
    TClientSmtp client(parametres, CreerAttenteRetourAsynchrone());
    client.Tester();
    return true;
  } catch (const EAbort&) {
    return false;
  } catch (const std::exception& e) {
    Montrer(Format(CourrierAssistance_RS_EchecSmtp, {std::string(e.what())}), GenreMessageInformation);
    return false;
  }
}

std::string TCourrierAssistance::AjouterLigneTableau(const std::string& ALibelle, const std::string& AValeur) {
  return std::string("   <TR>") + kCrLf + "      <TD>" + ALibelle + "</TD>" + kCrLf + "      <TD><B>" +
         EncoderEntitesXml(AValeur, false) + "</B></TD>" + kCrLf + "   </TR>" + kCrLf;
}

std::string TCourrierAssistance::Sujet() const {
  return FVersionLogiciel.NomApplication + " - " + LireChaine(CourrierAssistance_RS_Client) + " : " +
         FInformationClient.NumeroClient + " - " + LireChaine(CourrierAssistance_RS_SAV);
}

std::string TCourrierAssistance::CorpsHtml() const {
  std::string c = TCourrierHtml::DebutHTML(Sujet());
  const auto ligne = [&c](const std::string& l) { c += l + kCrLf; };
  if (!FNomContact.empty()) {
    ligne("<Table>");
    c += AjouterLigneTableau(LireChaine(CourrierAssistance_RS_Contact), FNomContact);
    ligne("</Table>");
    ligne("<br>");
  }
  ligne("<Table>");
  std::string reference = FInformationClient.NumeroClient;
  if (FInformationClient.VersionHebergee) reference += " (" + LireChaine(CourrierAssistance_RS_Heberge) + ")";
  c += AjouterLigneTableau(LireChaine(CourrierAssistance_RS_ReferenceClient), reference);
  if (!Rogner(FNomEtablissement).empty())
    c += AjouterLigneTableau(LireChaine(CourrierAssistance_RS_Etablissement), FNomEtablissement);
  c += AjouterLigneTableau(LireChaine(CourrierAssistance_RS_Expediteur), FNomExpediteur);
  c += AjouterLigneTableau(
      LireChaine(CourrierAssistance_RS_Ligne) +
          LireChaine(FTelephoneDirect ? CourrierAssistance_RS_Directe : CourrierAssistance_RS_Standard) + " :",
      TelephonePourCourrier());
  ligne("</Table>");
  ligne("<br><br>");
  ligne("<B>" + EncoderEntitesXml(GetNomApplication(), false) + "</B>");
  ligne("<Table>");
  if (FAvecVersionBase && !FNomFichierZip.empty())
    c += AjouterLigneTableau(LireChaine(CourrierAssistance_RS_VersionBase), GetVersionBase());
  c += AjouterLigneTableau(LireChaine(CourrierAssistance_RS_VersionLogiciel), GetVersionLogiciel());
  ligne("</Table>");
  ligne("<br><br>");
  ligne(LireChaine(CourrierAssistance_RS_DescriptionProbleme));
  ligne("<br>");
  std::string description;
  for (size_t i = 0; i < FDescription.size(); ++i) {
    if (i) description += kCrLf;
    description += FDescription[i];
  }
  // Escaped (quotes kept), line breaks as "<br>", in bold, cut to the mail's line length.
  std::string d = "<B>" + RemplacerFinsDeLigneParBr(EncoderEntitesXml(description, false)) + "</B>" + kCrLf;
  d = CouperLignesDefaut(d, kLongueurLigneMail);
  c += "<B>" + d + "</B>" + kCrLf;
  c += TCourrierHtml::FinHTML();
  return c;
}

bool TCourrierAssistance::EnvoyerMailAssistance() {
  const TRef<IInformationApplication> info = GetInformationApplication();
  const std::string nomProduit = GetNomApplication();
  const std::string version = info ? info->GetVersion().EnChaine() : FVersionLogiciel.EnChaine();
  TEnvoiCourriersHtml envoi(nomProduit, nomProduit + " " + version);
  TCourrierHtml* courrier = envoi.NouveauCourrierHtml();
  courrier->AjouterEntetePersonnalise(Format("X-NClient: %s", {FInformationClient.NumeroClient}));
  courrier->AjouterDestinataire("<" + FEMailContact + ">", TCourrierHtml::Direct);
  courrier->SetTitre(Sujet());
  courrier->SetContenuHtml(CorpsHtml());
  if (!FNomFichierZip.empty()) {
    TFileStream zip(FNomFichierZip, TModeFichier::Lecture);
    courrier->AjouterPieceJointe(&zip, std::filesystem::path(FNomFichierZip).filename().string());
  }
  if (FInclureCaptureEcran && !FCaptureEcran.empty()) {
    TMemoryStream image;
    image.Write(FCaptureEcran.data(), static_cast<int64_t>(FCaptureEcran.size()));
    courrier->AjouterPieceJointe(&image, LireChaine(CourrierAssistance_RS_CaptureEcran) + ".png");
  }
  TRef<IResultat> resultat;
  try {
    FairePatienter(LireChaine(CourrierAssistance_RS_EnvoiEnCours), [&] { resultat = envoi.EnvoyerTout(); });
  } catch (const EAbort&) {
    return false;
  }
  const bool echec = resultat && resultat->EstErreur();
  if (resultat) Montrer(resultat->GetTexte(), GenreMessageInformation);
  return !echec;
}

bool ParametrerMessagerie() {
  const TRef<IDemandeParametresInternet> demande = GetDemandeParametresInternet();
  if (!demande) return false;
  TypeParametresSmtp parametres;
  LireParametresSmtp(parametres);
  if (!demande->EditerParametres(parametres, nullptr, true)) return false;
  EcrireParametresSmtp(parametres);
  return true;
}

}  // namespace korvo
