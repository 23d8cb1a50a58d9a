// TAccesArticles: what the verifiers need of a client-server table whatever its record type (existing numbers,
// the record of an article, its field descriptors, a checked modification of a copy); TAccesArticlesDe<T> gives it
// for a TXiClientServeur<T>. Main thread only, like the table.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "serialisation/InfoChamp.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TAccesArticles {
 public:
  virtual ~TAccesArticles() = default;
  virtual TXiClientServeur_* Table() const = 0;
  bool Existe(uint32_t numero) const { return Table()->Xi().ArticleExiste(numero); }
  // The existing numbers in ascending order.
  virtual std::vector<uint32_t> Numeros() const = 0;
  // The record of an existing article, null otherwise.
  virtual const void* Contenu(uint32_t numero) const = 0;
  virtual const TInfosChamps& InfosChamps() const = 0;
  // A copy of the record is edited by `changer`, then written through the table's checked modification. Raises
  // EExceptionArticleInexistant for a missing article.
  virtual void ModifierCopie(uint32_t numero, const std::function<void(void*)>& changer) = 0;
  // The record (of the table's type) written through the checked modification.
  virtual void Modifier(uint32_t numero, const void* article) = 0;
  // A copy of the record of an existing article (a default record for a missing one), freed with its pointer.
  virtual std::shared_ptr<void> Copie(uint32_t numero) const = 0;
};

template <class T>
class TAccesArticlesDe : public TAccesArticles {
 public:
  explicit TAccesArticlesDe(TXiClientServeur<T>* table) : FTable(table) {}
  TXiClientServeur_* Table() const override { return FTable; }
  std::vector<uint32_t> Numeros() const override {
    std::vector<uint32_t> numeros;
    numeros.reserve(FTable->Nombre());
    for (uint32_t n : *FTable) numeros.push_back(n);
    return numeros;
  }
  const void* Contenu(uint32_t numero) const override { return FTable->Contenu(numero); }
  const TInfosChamps& InfosChamps() const override { return *TInfosChamps::De<T>(); }
  void ModifierCopie(uint32_t numero, const std::function<void(void*)>& changer) override {
    T copie;
    FTable->LireArticleExistant(numero, copie);
    changer(&copie);
    FTable->Modifier(numero, copie);
  }
  void Modifier(uint32_t numero, const void* article) override {
    FTable->Modifier(numero, *static_cast<const T*>(article));
  }
  std::shared_ptr<void> Copie(uint32_t numero) const override {
    auto copie = std::make_shared<T>();
    if (const T* contenu = FTable->Contenu(numero)) *copie = *contenu;
    return copie;
  }

 private:
  TXiClientServeur<T>* FTable;
};

template <class T>
std::shared_ptr<TAccesArticles> CreerAccesArticles(TXiClientServeur<T>* table) {
  return std::make_shared<TAccesArticlesDe<T>>(table);
}

}  // namespace korvo
