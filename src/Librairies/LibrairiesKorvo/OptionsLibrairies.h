// TypeOptionsLibrairies: the process-wide developer switches of the libraries (traces, verifications,
// assertion mode), and the button names of the message boxes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace korvo {

enum class TypeOptionAssert : uint8_t {
  cAssertStd = 0,       // the standard failure (EAssertionFailed)
  cAssertAsmInt3 = 1,   // break into the debugger
  cAssertDialogue = 2,  // the assertion dialog (a journal line here)
};

struct TypeOptionsLibrairies {
  bool debug = false;
  struct {
    bool actif = false;
  } trace;
  struct {
    bool debugxi = false;
    bool decalagenumeros = false;
    bool verifximodifie = false;
    bool verifindexes = false;
    bool IgnoreCheckCurrent = true;
  } xi;
  struct {
    TypeOptionAssert asm_int_3 = TypeOptionAssert::cAssertStd;
  } assertions;
  struct {
    bool affichageTrace = false;
    bool verificationpostlecture = false;
    bool boitechecktransactionclient = false;
  } netbase;
  struct {
    bool coutVerificateurs = false;
  } database;
  struct {
    bool tracer = false;
    bool tracerpileappel = false;
    int32_t profondeurpileappels = -1;
  } resultatbase;
  struct {
    bool TracesThreadEcoute = false;
    bool ActiverKeepAlive = true;
  } serveurhttp;
  struct {
    uint32_t TaillePaquetsFlux = 64;
    uint32_t TraceChargementBase = 0;
    bool TraceEvenementsCommunication = false;
  } reseau;
  struct {
    bool CalculEmpreinteFluxComplet = false;
    bool TraceCalculFluxMinimal = false;
  } GestionTransfertFlux;
  struct {
    bool VerifierComptageReference = false;
  } Extensions;
};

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
