// TypeOptionsLibrairies: the process-wide developer switches of the libraries (traces, verifications,
// assertion mode), and the button names of the message boxes.
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Reglages/DeclOption.h"

namespace korvo {

enum class TypeOptionAssert : uint8_t {
  cAssertStd = 0,       // the standard failure (EAssertionFailed)
  cAssertAsmInt3 = 1,   // break into the debugger
  cAssertDialogue = 2,  // the assertion dialog (a journal line here)
};
BOOST_DESCRIBE_ENUM(TypeOptionAssert, cAssertStd, cAssertAsmInt3, cAssertDialogue)
constexpr std::string_view DeclNomEnum(const TypeOptionAssert*) { return "TypeOptionAssert"; }

inline constexpr const char* NomOptionsLibrairies = "Options Librairies";

struct TypeOptionsLibrairiesTrace {
  bool actif = false;
};
struct TypeOptionsLibrairiesXi {
  bool debugxi = false;
  bool decalagenumeros = false;
  bool verifximodifie = false;
  bool verifindexes = false;
  bool IgnoreCheckCurrent = true;
};
struct TypeOptionsLibrairiesAssertions {
  TypeOptionAssert asm_int_3 = TypeOptionAssert::cAssertStd;
};
struct TypeOptionsLibrairiesNetbase {
  bool affichageTrace = false;
  bool verificationpostlecture = false;
  bool boitechecktransactionclient = false;
};
struct TypeOptionsLibrairiesDatabase {
  bool coutVerificateurs = false;
};
struct TypeOptionsLibrairiesResultatBase {
  bool tracer = false;
  bool tracerpileappel = false;
  int32_t profondeurpileappels = -1;
};
struct TypeOptionsLibrairiesServeurHttp {
  bool TracesThreadEcoute = false;
  bool ActiverKeepAlive = true;
};
struct TypeOptionsLibrairiesReseau {
  uint32_t TaillePaquetsFlux = 64;
  uint32_t TraceChargementBase = 0;
  bool TraceEvenementsCommunication = false;
};
struct TypeOptionsLibrairiesTransfertFlux {
  bool CalculEmpreinteFluxComplet = false;
  bool TraceCalculFluxMinimal = false;
};
struct TypeOptionsLibrairiesExtensions {
  bool VerifierComptageReference = false;
};

struct TypeOptionsLibrairies {
  bool debug = false;
  TypeOptionsLibrairiesTrace trace;
  TypeOptionsLibrairiesXi xi;
  TypeOptionsLibrairiesAssertions assertions;
  TypeOptionsLibrairiesNetbase netbase;
  TypeOptionsLibrairiesDatabase database;
  TypeOptionsLibrairiesResultatBase resultatbase;
  TypeOptionsLibrairiesServeurHttp serveurhttp;
  TypeOptionsLibrairiesReseau reseau;
  TypeOptionsLibrairiesTransfertFlux GestionTransfertFlux;
  TypeOptionsLibrairiesExtensions Extensions;
};

// The descriptions of the option set "Options Librairies" (OptionsWrapperRTTI.h).
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesTrace, (), (actif))
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesXi, (),
                      (debugxi, decalagenumeros, verifximodifie, verifindexes, IgnoreCheckCurrent))
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesAssertions, (), (asm_int_3))
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesNetbase, (),
                      (affichageTrace, verificationpostlecture, boitechecktransactionclient))
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesDatabase, (), (coutVerificateurs))
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesResultatBase, (), (tracer, tracerpileappel, profondeurpileappels))
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesServeurHttp, (), (TracesThreadEcoute, ActiverKeepAlive))
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesReseau, (),
                      (TaillePaquetsFlux, TraceChargementBase, TraceEvenementsCommunication))
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesTransfertFlux, (), (CalculEmpreinteFluxComplet, TraceCalculFluxMinimal))
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesExtensions, (), (VerifierComptageReference))
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairies, (),
                      (debug, trace, xi, assertions, netbase, database, resultatbase, serveurhttp, reseau,
                       GestionTransfertFlux, Extensions))

constexpr std::string_view DeclNomOptions(const TypeOptionsLibrairies*) { return NomOptionsLibrairies; }
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairies*);
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairiesTrace*);
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairiesXi*);
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairiesAssertions*);
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairiesNetbase*);
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairiesDatabase*);
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairiesResultatBase*);
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairiesServeurHttp*);
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairiesReseau*);
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairiesTransfertFlux*);
std::span<const TDeclOption> DeclOptions(const TypeOptionsLibrairiesExtensions*);

// The one process-wide instance, initialised from the defaults above.
TypeOptionsLibrairies& OptionsLibrairies();
// Puts every option back to its initial value.
void ReinitialiserOptionsLibrairies();

// Captions of the standard message-box buttons 1 to 11 (OK, cancel, abort, retry, ignore, yes, no, close,
// help, try again, continue); an empty text keeps the system's caption.
struct TypeNomsBoutons {
  std::array<std::string, 11> Nom;
};

}  // namespace korvo
