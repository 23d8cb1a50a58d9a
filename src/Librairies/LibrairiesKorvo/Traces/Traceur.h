// TCustomTraceur: numbered, optionally dated and indented trace lines written into a stream (a file kept
// open, or memory), each told to a listener.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

class TCustomTraceur;
using TTraceChangeEvent = std::function<void(TCustomTraceur* ASender, const std::string& AChaine)>;

class TCustomTraceur : public TObjet {
  KORVO_CLASSE(TCustomTraceur, TObjet)
 public:
  // With a file name: the file opened at its end (created when missing); a memory stream when that fails
  // or without a name.
  explicit TCustomTraceur(const std::string& ANomFichier = {});
  ~TCustomTraceur() override;

  // Each returns the text written (empty when nothing was written).
  virtual std::string TracerDebutParagraphe(const std::string& ATypeParagraphe, const std::string& ANomParagraphe);
  virtual std::string TracerChaine(const std::string& AChaine);
  virtual std::string TracerChaine(std::string_view AFormat, std::initializer_list<TArgFormat> AArgs);
  virtual std::string TracerFinParagraphe(const std::string& ATypeParagraphe);
  virtual std::string TracerAttribut(const std::string& ANomAttribut, const std::string& AValeur);
  // A memory stream is cleared, a file truncated.
  void Effacer();

  bool Actif = true;
  bool AvecNumerosDeLigne = false;
  bool AvecDateEtHeure = false;
  TTraceChangeEvent OnTraceChangeEvent;

  int32_t Indentation() const { return FIndentation; }
  void SetIndentation(int32_t AValeur) { FIndentation = AValeur < 0 ? 0 : AValeur; }
  int32_t TailleIndent() const { return FTailleIndent; }
  void SetTailleIndent(int32_t AValeur) { FTailleIndent = AValeur < 1 ? 1 : (AValeur > 8 ? 8 : AValeur); }
  TStream* Stream() const { return FStream.get(); }
  int32_t LigneCourante() const { return FLigneCourante; }

 private:
  int32_t FIndentation = 0;
  int32_t FTailleIndent = 2;
  std::unique_ptr<TStream> FStream;
  int32_t FLigneCourante = 0;
};

}  // namespace korvo
