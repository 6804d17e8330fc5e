// MosquitoPhase: a treatment that chases mosquitoes alongside its ointment step (the mosquito game).
#pragma once

class MosquitoPhase {
  public:
    virtual ~MosquitoPhase() = default;
    // Flies the mosquitoes in.
    virtual void ShowWenzi() = 0;
    // Every mosquito has been tapped away.
    virtual bool getWenziOver() const = 0;
};
