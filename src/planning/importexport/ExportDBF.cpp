#include "planning/importexport/ExportDBF.h"

#include <utility>
#include <vector>

#include "CommunProduits/InfosDynamiques/MAJAutomatique.h"
#include "CommunProduits/InfosDynamiques/WSDLInfosDynamiques.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"
#include "Librairies/LibrairiesKorvo/Textes/UrlDecomposee.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "planning/importexport/SvcWbDBFTransfert.h"

namespace korvo {

namespace {

constexpr std::string_view Crlf = "\r\n";
constexpr std::string_view ValeurEcho = "Serveur_Actif";

// Any HTTP answer of the endpoint over a verified TLS connection.
bool ConnexionEtablie(const std::string& AAdresse) {
  TypeAdresseHttp adresse;
  if (!AnalyserAdresseHttp(AAdresse, adresse) || !adresse.Https) return false;
  try {
    TClientHttp client({}, adresse.Hote, adresse.Port);
    TRequeteHttp requete(client, "GET", adresse.Chemin, true);
    requete.SetTailleMaximum(int64_t{1} << 20);
    requete.Executer({}, "");
    return !requete.StatutReponse().empty();
  } catch (const Exception&) {
    return false;
  }
}

}  // namespace

TypeReglagesExportTavironHeberge& ReglagesExportTavironHeberge() {
  static TypeReglagesExportTavironHeberge reglages;
  return reglages;
}

TExportDBF::TExportDBF(std::string AAdresseServiceWeb) : FAdresseServiceWeb(std::move(AAdresseServiceWeb)) {}

std::string TExportDBF::EnteteAutorisation() const {
  TypeUrlDecomposee url;
  url.Identifiant = EnMajuscules(FUserName.ValeurEnClair());
  url.MotDePasse = EnMajuscules(FPassword.ValeurEnClair());
  return url.AutentificationBasique();
}

bool TExportDBF::ServeurActif() {
  auto service = ObtenirServiceTransfertDBF(false, FAdresseServiceWeb, [this] { return EnteteAutorisation(); });
  return service->Echo(std::string(ValeurEcho)) == ValeurEcho;
}

bool TExportDBF::LExportConcerneLaBaseCourante() {
  auto service = ObtenirServiceTransfertDBF(false, FAdresseServiceWeb, [this] { return EnteteAutorisation(); });
  const TReponseCheminCompletBaseCouranteServeur reponse =
      service->WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent(CheminCompletBaseDeTravail);
  CheminCompletBaseLastExport = reponse.CheminCompletBaseCouranteServeur;
  return CheminCompletBaseLastExport.empty() || !reponse.CheminCompletBaseTravailDifferentBaseCouranteServeur;
}

bool TExportDBF::EnvoiFlux(TStream& AStream) {
  AStream.SetPosition(0);
  const int64_t taille = AStream.GetSize();
  if (taille <= 0) return false;
  const TypeEmpreinteMD5 empreinte = CalculerEmpreinteMD5Flux(AStream);
  AStream.SetPosition(0);
  std::vector<uint8_t> octets(static_cast<size_t>(taille));
  AStream.ReadBuffer(octets.data(), taille);
  TEnvoiFichier envoi;
  envoi.CheminCompletBaseTravail = CheminCompletBaseDeTravail;
  envoi.TailleFichiers = static_cast<int32_t>(taille);
  envoi.HashMD5 = EnMajuscules(EmpreinteMD5EnHexa(empreinte));
  envoi.Fichiers = std::move(octets);
  const size_t separateur = NomFichier.find_last_of("\\:/");
  envoi.NomFichierZip = separateur == std::string::npos ? NomFichier : NomFichier.substr(separateur + 1);
  envoi.NbFichiersDsZip = static_cast<uint32_t>(NbFichiersZippes);
  auto service = ObtenirServiceTransfertDBF(false, FAdresseServiceWeb, [this] { return EnteteAutorisation(); });
  service->Upload(envoi);
  return true;
}

std::string TExportDBF::ConstruitMessageIntelligible(const std::exception* AException) {
  FCodeStatut = 1;
  std::string message = LireChaine(ExportDBF_RS_ExportReussi) + std::string(Crlf) + std::string(Crlf) +
                        LireChaine(ExportDBF_RS_ExportReussiDetail);
  const std::string echec = LireChaine(ExportDBF_RS_EchecExport) + std::string(Crlf) + std::string(Crlf);
  const std::string serveur = LireChaine(ExportDBF_RS_MessageServeur);
  const TypeReglagesExportTavironHeberge& reglages = ReglagesExportTavironHeberge();
  if (AException) {
    FCodeStatut = 0;
    message = echec;
    if (const auto* http = dynamic_cast<const EHttpTransfertDBF*>(AException)) {
      const int32_t statut = http->Statut();
      if (statut == 400 || statut == 404) {
        message += LireChaine(ExportDBF_RS_ServiceInaccessible);
      } else if (statut == 401 || statut == 403) {
        message += LireChaine(ExportDBF_RS_AuthentificationEchouee);
      } else {
        message += std::string(Crlf) + LireChaine(ExportDBF_RS_VerifierNavigateur) + reglages.UrlSiteWeb +
                   std::string(Crlf) + LireChaine(ExportDBF_RS_ExceptionSoap) + std::to_string(statut) +
                   std::string(Crlf) + http->what();
      }
    } else if (dynamic_cast<const FileSizeFaultException*>(AException)) {
      message += serveur + LireChaine(ExportDBF_RS_TailleIncorrecte);
    } else if (dynamic_cast<const FileHashMd5FaultException*>(AException)) {
      message += serveur + LireChaine(ExportDBF_RS_SignatureIncorrecte);
    } else if (dynamic_cast<const FileNameFaultException*>(AException)) {
      message += serveur + LireChaine(ExportDBF_RS_NomIncorrect);
    } else if (dynamic_cast<const ServerSideFaultException*>(AException)) {
      message += serveur + LireChaine(ExportDBF_RS_ServiceIndisponible);
    } else if (dynamic_cast<const FileNbInZipFileFaultException*>(AException)) {
      message += serveur + LireChaine(ExportDBF_RS_NombreIncorrect);
    } else {
      message += serveur + AException->what();
    }
    return message;
  }
  bool actif = false;
  try {
    actif = ServeurActif();
  } catch (const Exception&) {
  }
  if (actif) return message;
  FCodeStatut = 0;
  message = echec;
  const bool connecte = reglages.Connecte ? reglages.Connecte() : !ListerAdressesIpLocales().empty();
  if (!connecte) return message + LireChaine(ExportDBF_RS_PasConnecte);
  const bool resolu =
      reglages.Resoudre ? reglages.Resoudre(reglages.HoteSiteWeb) : ResoudreNomHoteSysteme(reglages.HoteSiteWeb);
  if (!resolu) return message + Format(ExportDBF_RS_DnsInconnu, {reglages.HoteSiteWeb});
  const bool connexion = reglages.VerifierConnexion ? reglages.VerifierConnexion(FAdresseServiceWeb)
                                                    : ConnexionEtablie(FAdresseServiceWeb);
  if (connexion) return message + LireChaine(ExportDBF_RS_ConnexionEchouee);
  return message + LireChaine(ExportDBF_RS_MomentanementIndisponible);
}

}  // namespace korvo
