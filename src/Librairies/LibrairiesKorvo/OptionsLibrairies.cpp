#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"

namespace korvo {

namespace {
TypeOptionsLibrairies gOptions;

constexpr TDeclOption DeclRacine[] = {{"debug", "active le mode de debug (accès aux menus + infos détaillées)"}};
constexpr TDeclOption DeclTrace[] = {{"actif", "activation des traces"}};
constexpr TDeclOption DeclXi[] = {
    {"debugxi", "debug des xi"},
    {"decalagenumeros", "décalage numéros articles des xi (désactivez pour cacher les bugs)"},
    {"verifximodifie", "vérification de non validation"},
    {"verifindexes", "vérification des indexes"},
    {"IgnoreCheckCurrent", "ignore interdiction usage article \"courant\""}};
constexpr TDeclOption DeclAssertions[] = {{"asm_int_3", "Point d'arrêt automatique sur assertion fausse"}};
constexpr TDeclOption DeclNetbase[] = {
    {"affichageTrace", "Affichage du compte rendu de la lecture et écriture"},
    {"verificationpostlecture", "Déclenche une vérification postlecture"},
    {"boitechecktransactionclient", "Boite si création transaction pas en simulation côté client"}};
constexpr TDeclOption DeclDatabase[] = {
    {"coutVerificateurs", "Trace la durée des vérificateurs de base les plus coûteux dans le journal du débogueur"}};
constexpr TDeclOption DeclResultatBase[] = {
    {"tracer", "Trace chaque levée d'un TResultatBase dans le journal du débogueur"},
    {"tracerpileappel", "Trace aussi la pile d'appels à chaque levée d'un TResultatBase"},
    {"profondeurpileappels", "Profondeur pile d'appels (-1 pour tracer la pile complète)"}};
constexpr TDeclOption DeclServeurHttp[] = {
    {"TracesThreadEcoute", "Active les traces du thread d'écoute du TServeurHttp"},
    {"ActiverKeepAlive", "Activer le keep-alive"}};
constexpr TDeclOption DeclReseau[] = {{"TaillePaquetsFlux", "Taille des \"paquets\" lors de l'envoi de flux (en Ko)"},
                                      {"TraceChargementBase", "Trace des temps de transfert de flux"},
                                      {"TraceEvenementsCommunication", "Trace des évènements reseau"}};
constexpr TDeclOption DeclTransfertFlux[] = {
    {"CalculEmpreinteFluxComplet", "Calcule une empreinte du flux complet côté serveur"},
    {"TraceCalculFluxMinimal", "Activation trace de la fabrication du flux minimum"}};
constexpr TDeclOption DeclExtensions[] = {
    {"VerifierComptageReference", "Vérifier comptage références sur SupprimerExtension"}};
}  // namespace

TypeOptionsLibrairies& OptionsLibrairies() { return gOptions; }

void ReinitialiserOptionsLibrairies() { gOptions = TypeOptionsLibrairies{}; }

std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairies*) { return DeclRacine; }
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairiesTrace*) { return DeclTrace; }
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairiesXi*) { return DeclXi; }
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairiesAssertions*) { return DeclAssertions; }
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairiesNetbase*) { return DeclNetbase; }
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairiesDatabase*) { return DeclDatabase; }
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairiesResultatBase*) { return DeclResultatBase; }
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairiesServeurHttp*) { return DeclServeurHttp; }
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairiesReseau*) { return DeclReseau; }
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairiesTransfertFlux*) { return DeclTransfertFlux; }
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairiesExtensions*) { return DeclExtensions; }

}  // namespace korvo
