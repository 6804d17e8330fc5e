"""Picture sources: each module draws pictures or figure parts with lib.svg."""
